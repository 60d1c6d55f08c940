{
  "hobby_horse": {
    "type": "item",
    "name": {"EN": "hobby horse", "FR": "cheval de bois"},
    "description": {
      "EN": "You do run faster with it. Nobody knows why.",
      "FR": "On court vraiment plus vite avec. Personne ne sait pourquoi."
    },
    "category": "mount",
    "picture": {"file": "hobby_horse.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonusSpeed": 0.5,
    "mount": {
      "file": "mounts/hobby_horse.png",
      "width": 40,
      "height": 48,
      "y": -2,
      "stepY": -3,
      "plans": [true, true, false, false]
    },
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"hobby_horse": 1},
        "costRessource": {"wood": 4, "wool": 1},
        "time": 2,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 6},
        "xpSecondaryCharacteristic": {"strength": 3}
      }
    ]
  },
  "pony": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "pony", "FR": "poney"},
    "description": {"EN": "A real one, this time.", "FR": "Un vrai, cette fois."},
    "category": "mount",
    "picture": {"file": "pony.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "speed": 7,
    "mount": {
      "file": "mounts/pony.png",
      "width": 56,
      "height": 48,
      "y": -14,
      "stepY": -2,
      "plans": [true, true, false, false]
    },
    "unequip": {"effect": "puff"},
    "produce": [
      {
        "workshop": "stable",
        "anim": "work",
        "gainItem": {"pony": 1},
        "costRessource": {"apples": 6, "wool": 3},
        "time": 3,
        "bonusTimeSkill": "farming",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 8},
        "xpSecondaryCharacteristic": {"agility": 4}
      }
    ]
  },
  "war_ram": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "war ram", "FR": "bélier de guerre"},
    "description": {
      "EN": "Armoured, and takes its share of the blows.",
      "FR": "Caparaçonné, il prend sa part des coups."
    },
    "category": "mount",
    "picture": {"file": "war_ram.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 20, "health": 15},
    "speed": 7,
    "mount": {
      "file": "mounts/war_ram.png",
      "width": 56,
      "height": 48,
      "y": -14,
      "stepY": -2,
      "plans": [true, true, false, false]
    },
    "unequip": {"effect": "puff"},
    "produce": [
      {
        "workshop": "stable",
        "anim": "work",
        "gainItem": {"war_ram": 1},
        "costRessource": {"apples": 6, "iron": 4},
        "time": 4,
        "bonusTimeSkill": "farming",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 10},
        "xpSecondaryCharacteristic": {"agility": 5}
      }
    ]
  },
  "great_owl": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "great owl", "FR": "grand-duc"},
    "description": {"EN": "Flies over water, marsh and snow.", "FR": "Survole l'eau, les marais et la neige."},
    "category": "mount",
    "picture": {"file": "great_owl.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 20, "health": 15},
    "speed": 8.5,
    "flying": true,
    "mount": {
      "file": "mounts/great_owl.png",
      "width": 72,
      "height": 56,
      "y": -20,
      "stepY": -2,
      "plans": [true, true, false, false]
    },
    "unequip": {"effect": "puff"},
    "produce": [
      {
        "workshop": "stable",
        "anim": "work",
        "gainItem": {"great_owl": 1},
        "costRessource": {"meat": 6, "crystal": 3},
        "time": 5,
        "bonusTimeSkill": "farming",
        "sound": "rustle_sound",
        "xpSkill": {"farming": 12},
        "xpSecondaryCharacteristic": {"agility": 6}
      }
    ]
  }
}
