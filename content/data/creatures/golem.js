{
  "golem": {
    "type": "buildingMonster",
    "no": 13,
    "age": "powder_age",
    "name": {"EN": "golem", "FR": "golem"},
    "description": {
      "EN": "A tower that walks, punches and obeys orders.",
      "FR": "Une tour qui marche, cogne et obéit aux ordres."
    },
    "picture": {"file": "golem.png"},
    "width": 64,
    "height": 72,
    "health": 750,
    "defense": 220,
    "category": "buildingMonster",
    "pluralName": {"EN": "golems", "FR": "golems"},
    "speed": 3,
    "attack": 500,
    "attackTime": 1.8,
    "attackEffect": "hit",
    "build": {
      "buildable": true,
      "costRessource": {"stone": 50, "iron": 20, "crystal": 5},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_small", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 30,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5},
      "costRessource": {"stone": 1}
    },
    "death": {"effect": {"name": "collapse"}}
  }
}
