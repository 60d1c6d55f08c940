{
  "training_camp": {
    "type": "barrack",
    "no": 11,
    "name": {"EN": "training camp", "FR": "camp d'entraînement"},
    "description": {"EN": "Trains spearmen and archers.", "FR": "Forme des lanciers et des archers."},
    "picture": {"file": "training_camp.png"},
    "width": 80,
    "height": 48,
    "visualWidth": 88,
    "visualHeight": 72,
    "health": 400,
    "defense": 100,
    "title": {"EN": "Recruits", "FR": "Recrues"},
    "produce": [],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 20, "wool": 5},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_large", "time": 0.5},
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
  "garrison": {
    "type": "barrack",
    "no": 12,
    "age": "iron_age",
    "name": {"EN": "garrison", "FR": "garnison"},
    "description": {
      "EN": "Trains knights, and later musketeers and balloonists.",
      "FR": "Forme des chevaliers, puis des mousquetaires et des aérostiers."
    },
    "picture": {"file": "garrison.png"},
    "width": 92,
    "height": 60,
    "visualWidth": 104,
    "visualHeight": 96,
    "health": 900,
    "defense": 140,
    "title": {"EN": "Recruits", "FR": "Recrues"},
    "produce": [],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costRessource": {"wood": 15, "stone": 30},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_large", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 36,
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
