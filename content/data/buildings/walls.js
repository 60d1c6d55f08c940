{
  "palisade": {
    "type": "wall",
    "no": 5,
    "name": {"EN": "palisade", "FR": "palissade"},
    "description": {
      "EN": "Stops nobody, but monsters cannot help hitting it.\nLay a line where your towers can reach.",
      "FR": "N'arrête personne, mais les monstres ne peuvent s'empêcher de taper dessus.\nTracez une ligne à portée de vos tours."
    },
    "picture": {"file": "palisade.png"},
    "width": 30,
    "height": 30,
    "visualWidth": 32,
    "visualHeight": 56,
    "health": 200,
    "defense": 150,
    "build": {
      "buildable": true,
      "chooseLocation": true,
      "locationStep": 32,
      "costRessource": {"wood": 4},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_wall", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 10,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "puff"}}
  },
  "palisadeWE": {
    "type": "wall",
    "no": 6,
    "name": {"EN": "palisade", "FR": "palissade"},
    "description": {
      "EN": "Stops nobody, but monsters cannot help hitting it.\nLay a line where your towers can reach.",
      "FR": "N'arrête personne, mais les monstres ne peuvent s'empêcher de taper dessus.\nTracez une ligne à portée de vos tours."
    },
    "picture": {"file": "palisadeWE.png"},
    "width": 30,
    "height": 30,
    "visualWidth": 32,
    "visualHeight": 56,
    "health": 200,
    "defense": 150,
    "build": {
      "buildable": false,
      "chooseLocation": true,
      "locationStep": 32,
      "costRessource": {"wood": 4},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_wall", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 10,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "puff"}}
  },
  "palisadeNS": {
    "type": "wall",
    "no": 7,
    "name": {"EN": "palisade", "FR": "palissade"},
    "description": {
      "EN": "Stops nobody, but monsters cannot help hitting it.\nLay a line where your towers can reach.",
      "FR": "N'arrête personne, mais les monstres ne peuvent s'empêcher de taper dessus.\nTracez une ligne à portée de vos tours."
    },
    "picture": {"file": "palisadeNS.png"},
    "width": 30,
    "height": 30,
    "visualWidth": 32,
    "visualHeight": 56,
    "health": 200,
    "defense": 150,
    "build": {
      "buildable": false,
      "chooseLocation": true,
      "locationStep": 32,
      "costRessource": {"wood": 4},
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "prebuild": {"id": "site_wall", "time": 0.5},
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "repair": {
      "health": 10,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"effect": {"name": "puff"}}
  }
}
