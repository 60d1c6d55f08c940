{
  "grumble_den": {
    "type": "dungeon",
    "name": {"EN": "Grumble den", "FR": "tanière des Grognons"},
    "description": {
      "EN": "Grumbles pour out of it until it falls.",
      "FR": "Les Grognons en sortent tant qu'elle tient debout."
    },
    "picture": {"file": "grumble_den.png"},
    "width": 116,
    "height": 80,
    "visualWidth": 128,
    "visualHeight": 112,
    "health": 4000,
    "defense": 140,
    "attack": 240,
    "attackTime": 1.5,
    "range": 220,
    "missile": "boulder",
    "attackDY": -70,
    "regeneration": 4,
    "timeRegeneration": 2,
    "spawn": {
      "interval": 60,
      "monsters": ["grumble", "pebble_imp", "bat", "mossback", "puffball", "bog_witch", "thunderbelly", "gargoyle"],
      "baseNumber": 1,
      "coefPopulation": 0.25
    },
    "build": {"buildable": false, "costRessource": {"wood": 50, "stone": 50}},
    "repair": {
      "health": 100,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "collapse", "scale": 2}}
  },
  "crypt": {
    "type": "dungeon",
    "name": {"EN": "crypt", "FR": "crypte"},
    "description": {
      "EN": "The seat of the Hollow Court, whose guests never leave.",
      "FR": "Le siège de la Cour creuse, dont les invités ne partent jamais."
    },
    "picture": {"file": "crypt.png"},
    "width": 116,
    "height": 80,
    "visualWidth": 128,
    "visualHeight": 128,
    "health": 4000,
    "defense": 140,
    "attack": 240,
    "attackTime": 1.5,
    "range": 220,
    "missile": "hex",
    "attackDY": -80,
    "regeneration": 4,
    "timeRegeneration": 2,
    "spawn": {
      "interval": 60,
      "monsters": [
        "skeleton",
        "bat",
        "bone_archer",
        "ghost",
        "hollow_knight",
        "bone_colossus",
        "gargoyle",
        "night_wyrm"
      ],
      "baseNumber": 1,
      "coefPopulation": 0.25
    },
    "build": {"buildable": false, "costRessource": {"wood": 50, "stone": 50}},
    "repair": {
      "health": 100,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "collapse", "scale": 2}}
  }
}
