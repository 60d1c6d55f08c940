{
  "hut": {
    "type": "house",
    "no": 0,
    "name": {"EN": "hut", "FR": "hutte"},
    "description": {
      "EN": "A home of your own: more health, and quick rest inside.",
      "FR": "Un chez-soi : plus de santé, et un repos rapide à l'intérieur."
    },
    "picture": {"file": "hut.png"},
    "width": 56,
    "height": 44,
    "visualWidth": 64,
    "visualHeight": 64,
    "health": 300,
    "defense": 100,
    "bonus": {"health": 10},
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 20},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_small", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 12,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "collapse"}}
  },
  "cottage": {
    "type": "house",
    "no": 1,
    "age": "iron_age",
    "name": {"EN": "cottage", "FR": "chaumière"},
    "description": {
      "EN": "More health and stamina, and a cupboard for your things.",
      "FR": "Plus de santé et d'endurance, et un placard pour vos affaires."
    },
    "picture": {"file": "cottage.png"},
    "width": 72,
    "height": 52,
    "visualWidth": 80,
    "visualHeight": 80,
    "health": 480,
    "defense": 120,
    "bonus": {"health": 25, "stamina": 20, "carrying": 10},
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 20, "stone": 10},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_large", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 19,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "collapse"}}
  },
  "townhouse": {
    "type": "house",
    "no": 2,
    "age": "powder_age",
    "name": {"EN": "townhouse", "FR": "maison de ville"},
    "description": {
      "EN": "A proper bed: stamina returns twice as fast.",
      "FR": "Un vrai lit : l'endurance revient deux fois plus vite."
    },
    "picture": {"file": "townhouse.png"},
    "width": 72,
    "height": 56,
    "visualWidth": 80,
    "visualHeight": 104,
    "health": 720,
    "defense": 140,
    "bonus": {"health": 45, "stamina": 30, "carrying": 20},
    "bonusRegeneration": {"stamina": 1},
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 15, "stone": 20, "iron": 5},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_large", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 28,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "collapse"}}
  },
  "manor": {
    "type": "house",
    "no": 3,
    "age": "star_age",
    "name": {"EN": "manor", "FR": "manoir"},
    "description": {
      "EN": "Starlit comfort: health and stamina return twice as fast.",
      "FR": "Le confort étoilé : santé et endurance reviennent deux fois plus vite."
    },
    "picture": {"file": "manor.png"},
    "width": 84,
    "height": 60,
    "visualWidth": 96,
    "visualHeight": 120,
    "health": 1000,
    "defense": 160,
    "bonus": {"health": 70, "stamina": 40, "mana": 30, "carrying": 30},
    "bonusRegeneration": {"health": 1, "stamina": 1},
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 15, "stone": 30, "crystal": 5},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_large", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 40,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "collapse"}}
  }
}
