{
  "sheep": {
    "type": "animal",
    "no": 12,
    "name": {"EN": "sheep", "FR": "mouton"},
    "description": {
      "EN": "Gives wool for ever, and opinions never.",
      "FR": "Donne sa laine sans fin, et son avis jamais."
    },
    "pluralName": {"EN": "sheep", "FR": "moutons"},
    "picture": {"file": "sheep.png"},
    "width": 36,
    "height": 32,
    "rate": 7,
    "health": 120,
    "defense": 200,
    "speed": 2,
    "death": {"effect": {"name": "puff"}},
    "produce": [
      {
        "gainRessource": {"wool": 1},
        "time": 0.8,
        "bonusSkill": "tailoring",
        "costPrimaryCharacteristic": {"stamina": 1},
        "repeat": true,
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 1},
        "xpSecondaryCharacteristic": {"agility": 0.5}
      }
    ],
    "build": {
      "buildable": true,
      "costPrimaryCharacteristic": {"stamina": 20},
      "bonusSkill": "farming",
      "prebuild": {"id": "hay_bed", "time": 4, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  },
  "boar": {
    "type": "animal",
    "no": 13,
    "name": {"EN": "boar", "FR": "sanglier"},
    "description": {"EN": "Hunt it for meat.", "FR": "Chassez-le pour sa viande."},
    "pluralName": {"EN": "boars", "FR": "sangliers"},
    "picture": {"file": "boar.png"},
    "width": 40,
    "height": 32,
    "rate": 6,
    "health": 40,
    "defense": 100,
    "speed": 3,
    "death": {"build": {"name": "carcass", "quantity": 2}, "effect": {"name": "puff"}},
    "build": {
      "buildable": true,
      "costPrimaryCharacteristic": {"stamina": 20},
      "bonusSkill": "farming",
      "prebuild": {"id": "hay_bed", "time": 4, "anim": "pop"},
      "xpSkill": {"farming": 6},
      "xpSecondaryCharacteristic": {"agility": 3}
    }
  },
  "wild_pony": {
    "type": "animal",
    "no": 14,
    "age": "iron_age",
    "name": {"EN": "wild pony", "FR": "poney sauvage"},
    "description": {"EN": "A little patience and it will carry you.", "FR": "Un peu de patience et il vous portera."},
    "pluralName": {"EN": "wild ponies", "FR": "poneys sauvages"},
    "picture": {"file": "wild_pony.png"},
    "width": 56,
    "height": 48,
    "rate": 2,
    "health": 150,
    "defense": 150,
    "speed": 4,
    "death": {"effect": {"name": "puff"}},
    "mount": true,
    "quantity": 1,
    "produce": [
      {
        "gainItem": {"pony": 1},
        "time": 4,
        "quantity": -1,
        "sound": "rustle_sound",
        "xpSkill": {"farming": 10},
        "xpSecondaryCharacteristic": {"agility": 5}
      }
    ]
  }
}
