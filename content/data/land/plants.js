{
  "oak": {
    "type": "landRessource",
    "no": 0,
    "name": {"EN": "oak", "FR": "chêne"},
    "description": {"EN": "Gives wood.", "FR": "Donne du bois."},
    "picture": {"file": "oak.png"},
    "width": 40,
    "height": 32,
    "visualWidth": 64,
    "visualHeight": 80,
    "rate": 22,
    "quantity": 120,
    "produce": [
      {
        "gainRessource": {"wood": 1},
        "time": 0.8,
        "bonusSkill": "woodcutting",
        "costPrimaryCharacteristic": {"stamina": 1},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "chop_sound",
        "xpSkill": {"woodcutting": 1},
        "xpSecondaryCharacteristic": {"strength": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 15},
      "bonusSkill": "farming",
      "prebuild": {"id": "sprout", "time": 6, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  },
  "pine": {
    "type": "landRessource",
    "no": 1,
    "name": {"EN": "pine", "FR": "pin"},
    "description": {"EN": "Gives wood, and is quick to fell.", "FR": "Donne du bois, et se coupe vite."},
    "picture": {"file": "pine.png"},
    "width": 36,
    "height": 28,
    "visualWidth": 52,
    "visualHeight": 84,
    "rate": 16,
    "quantity": 80,
    "produce": [
      {
        "gainRessource": {"wood": 1},
        "time": 0.6,
        "bonusSkill": "woodcutting",
        "costPrimaryCharacteristic": {"stamina": 1},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "chop_sound",
        "xpSkill": {"woodcutting": 1},
        "xpSecondaryCharacteristic": {"strength": 0.5}
      }
    ]
  },
  "berry_bush": {
    "type": "landRessource",
    "no": 2,
    "name": {"EN": "berry bush", "FR": "buisson de baies"},
    "description": {"EN": "Gives berries, which heal.", "FR": "Donne des baies, qui soignent."},
    "picture": {"file": "berry_bush.png"},
    "width": 36,
    "height": 24,
    "visualWidth": 40,
    "visualHeight": 32,
    "rate": 9,
    "quantity": 100,
    "produce": [
      {
        "gainRessource": {"berries": 1},
        "time": 0.5,
        "bonusSkill": "farming",
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 1},
        "xpSecondaryCharacteristic": {"agility": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 5},
      "bonusSkill": "farming",
      "prebuild": {"id": "sprout", "time": 4, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  },
  "apple_tree": {
    "type": "landRessource",
    "no": 3,
    "name": {"EN": "apple tree", "FR": "pommier"},
    "description": {
      "EN": "Gives apples, which restore stamina.",
      "FR": "Donne des pommes, qui rendent de l'endurance."
    },
    "picture": {"file": "apple_tree.png"},
    "width": 40,
    "height": 28,
    "visualWidth": 56,
    "visualHeight": 68,
    "rate": 8,
    "quantity": 100,
    "produce": [
      {
        "gainRessource": {"apples": 1},
        "time": 0.6,
        "bonusSkill": "farming",
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 1},
        "xpSecondaryCharacteristic": {"agility": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 5},
      "bonusSkill": "farming",
      "prebuild": {"id": "sprout", "time": 5, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  },
  "glowcap_patch": {
    "type": "landRessource",
    "no": 4,
    "name": {"EN": "glowcap patch", "FR": "rond de luisettes"},
    "description": {
      "EN": "Gives glowcaps, for mana, potions and powder.",
      "FR": "Donne des luisettes, pour le mana, les potions et la poudre."
    },
    "picture": {"file": "glowcap_patch.png"},
    "width": 32,
    "height": 24,
    "visualWidth": 36,
    "visualHeight": 32,
    "rate": 6,
    "quantity": 100,
    "produce": [
      {
        "gainRessource": {"glowcaps": 1},
        "time": 0.6,
        "bonusSkill": "farming",
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 1},
        "xpSecondaryCharacteristic": {"agility": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 10},
      "bonusSkill": "farming",
      "prebuild": {"id": "sprout", "time": 5, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  },
  "wheat_field": {
    "type": "landRessource",
    "no": 5,
    "name": {"EN": "wheat field", "FR": "champ de blé"},
    "description": {"EN": "Gives wheat, for the windmill.", "FR": "Donne du blé, pour le moulin."},
    "picture": {"file": "wheat_field.png"},
    "width": 52,
    "height": 36,
    "visualWidth": 56,
    "visualHeight": 44,
    "quantity": 60,
    "produce": [
      {
        "gainRessource": {"wheat": 1},
        "time": 0.7,
        "bonusSkill": "farming",
        "costPrimaryCharacteristic": {"stamina": 1},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 1},
        "xpSecondaryCharacteristic": {"agility": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 10},
      "bonusSkill": "farming",
      "prebuild": {"id": "sprout", "time": 6, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  }
}
