{
  "standing_stone": {
    "type": "resurrectTower",
    "no": 8,
    "name": {"EN": "standing stone", "FR": "pierre levée"},
    "description": {
      "EN": "Calls ghosts back to life, a dozen times.",
      "FR": "Ramène les fantômes à la vie, une douzaine de fois."
    },
    "picture": {"file": "standing_stone.png"},
    "width": 44,
    "height": 32,
    "visualWidth": 48,
    "visualHeight": 64,
    "health": 400,
    "defense": 120,
    "resurrect": 12,
    "resurrectTime": 10,
    "healthResurrection": 0.5,
    "effectResurrection": "revive",
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"stone": 20},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_small", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 16,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "collapse"}}
  },
  "chapel": {
    "type": "resurrectTower",
    "no": 9,
    "age": "iron_age",
    "name": {"EN": "chapel", "FR": "chapelle"},
    "description": {
      "EN": "Revives more ghosts, sooner and in better shape.",
      "FR": "Ranime plus de fantômes, plus tôt et en meilleure forme."
    },
    "picture": {"file": "chapel.png"},
    "width": 68,
    "height": 52,
    "visualWidth": 72,
    "visualHeight": 96,
    "health": 700,
    "defense": 140,
    "resurrect": 20,
    "resurrectTime": 8,
    "healthResurrection": 0.75,
    "effectResurrection": "revive",
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 15, "stone": 35},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_small", "time": 0.5},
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
  "bell_tower": {
    "type": "resurrectTower",
    "no": 10,
    "age": "star_age",
    "name": {"EN": "bell tower", "FR": "beffroi"},
    "description": {
      "EN": "Its bell wakes the dead, in perfect health.",
      "FR": "Sa cloche réveille les morts, en pleine santé."
    },
    "picture": {"file": "bell_tower.png"},
    "width": 68,
    "height": 52,
    "visualWidth": 72,
    "visualHeight": 144,
    "health": 1200,
    "defense": 180,
    "resurrect": 40,
    "resurrectTime": 5,
    "healthResurrection": 1,
    "effectResurrection": "revive",
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"stone": 50, "iron": 15, "crystal": 15},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_small", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 48,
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
