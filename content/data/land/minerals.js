{
  "rock": {
    "type": "landRessource",
    "no": 6,
    "name": {"EN": "rock", "FR": "rocher"},
    "description": {
      "EN": "Gives stone.\nThere is always another one under the turf.",
      "FR": "Donne de la pierre.\nIl y en a toujours un autre sous l'herbe."
    },
    "picture": {"file": "rock.png"},
    "width": 44,
    "height": 28,
    "visualWidth": 48,
    "visualHeight": 36,
    "rate": 13,
    "quantity": 200,
    "produce": [
      {
        "gainRessource": {"stone": 1},
        "time": 0.8,
        "bonusSkill": "mining",
        "costPrimaryCharacteristic": {"stamina": 1},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "mine_sound",
        "xpSkill": {"mining": 1},
        "xpSecondaryCharacteristic": {"strength": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 25},
      "bonusSkill": "mining",
      "prebuild": {"id": "dig", "time": 6, "anim": "pop"},
      "xpSkill": {"mining": 6},
      "xpSecondaryCharacteristic": {"strength": 3}
    }
  },
  "ore_vein": {
    "type": "landRessource",
    "no": 7,
    "age": "iron_age",
    "name": {"EN": "ore vein", "FR": "filon de minerai"},
    "description": {"EN": "Gives ore, for the furnace.", "FR": "Donne du minerai, pour le fourneau."},
    "picture": {"file": "ore_vein.png"},
    "width": 44,
    "height": 28,
    "visualWidth": 48,
    "visualHeight": 40,
    "rate": 7,
    "quantity": 180,
    "produce": [
      {
        "gainRessource": {"ore": 1},
        "time": 0.8,
        "bonusSkill": "mining",
        "costPrimaryCharacteristic": {"stamina": 1},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "mine_sound",
        "xpSkill": {"mining": 1},
        "xpSecondaryCharacteristic": {"strength": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 30},
      "bonusSkill": "mining",
      "prebuild": {"id": "dig", "time": 6, "anim": "pop"},
      "xpSkill": {"mining": 6},
      "xpSecondaryCharacteristic": {"strength": 3}
    }
  },
  "crystal_cluster": {
    "type": "landRessource",
    "no": 8,
    "age": "powder_age",
    "name": {"EN": "crystal cluster", "FR": "géode de cristal"},
    "description": {
      "EN": "Gives crystal, for frost, storms and stars.",
      "FR": "Donne du cristal, pour le givre, l'orage et les étoiles."
    },
    "picture": {"file": "crystal_cluster.png"},
    "width": 40,
    "height": 28,
    "visualWidth": 44,
    "visualHeight": 52,
    "rate": 3,
    "quantity": 120,
    "produce": [
      {
        "gainRessource": {"crystal": 1},
        "time": 1.2,
        "bonusSkill": "mining",
        "costPrimaryCharacteristic": {"stamina": 1},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "mine_sound",
        "xpSkill": {"mining": 1},
        "xpSecondaryCharacteristic": {"strength": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "costPrimaryCharacteristic": {"stamina": 40},
      "bonusSkill": "mining",
      "prebuild": {"id": "dig", "time": 6, "anim": "pop"},
      "xpSkill": {"mining": 6},
      "xpSecondaryCharacteristic": {"strength": 3}
    }
  },
  "gold_vein": {
    "type": "landRessource",
    "no": 9,
    "name": {"EN": "gold vein", "FR": "filon d'or"},
    "description": {"EN": "Gives gold. Rare, and soon spent.", "FR": "Donne de l'or. Rare, et vite épuisé."},
    "picture": {"file": "gold_vein.png"},
    "width": 40,
    "height": 28,
    "visualWidth": 44,
    "visualHeight": 36,
    "rate": 2,
    "quantity": 40,
    "produce": [
      {
        "gainRessource": {"gold": 1},
        "time": 1.5,
        "bonusSkill": "mining",
        "costPrimaryCharacteristic": {"stamina": 2},
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "mine_sound",
        "xpSkill": {"mining": 1},
        "xpSecondaryCharacteristic": {"strength": 0.5}
      }
    ]
  },
  "old_chest": {
    "type": "landRessource",
    "no": 10,
    "name": {"EN": "old chest", "FR": "vieux coffre"},
    "description": {
      "EN": "Somebody's savings. Finders keepers.",
      "FR": "Les économies de quelqu'un. Qui trouve garde."
    },
    "picture": {"file": "old_chest.png"},
    "width": 32,
    "height": 24,
    "visualHeight": 28,
    "rate": 2,
    "quantity": 1,
    "produce": [{"gainItem": {"purse": 1}, "time": 3, "quantity": -1, "anim": "shake", "sound": "coins_sound"}]
  }
}
