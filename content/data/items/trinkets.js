{
  "acorn_ring": {
    "type": "item",
    "name": {"EN": "acorn ring", "FR": "bague de gland"},
    "description": {"EN": "A little of the oak's health.", "FR": "Un peu de la santé du chêne."},
    "category": "ring",
    "picture": {"file": "acorn_ring.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"health": 8},
    "oneHand": true,
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"acorn_ring": 1},
        "costRessource": {"wood": 2},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "pebble_ring": {
    "type": "item",
    "name": {"EN": "pebble ring", "FR": "bague de galet"},
    "description": {"EN": "A little of the rock's strength.", "FR": "Un peu de la force du rocher."},
    "category": "ring",
    "picture": {"file": "pebble_ring.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"strength": 5, "defense": 3},
    "oneHand": true,
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"pebble_ring": 1},
        "costRessource": {"stone": 2},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "ruby_ring": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "ruby ring", "FR": "bague de rubis"},
    "description": {"EN": "Wounds close twice as fast.", "FR": "Les plaies se ferment deux fois plus vite."},
    "category": "ring",
    "picture": {"file": "ruby_ring.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"health": 15},
    "oneHand": true,
    "bonusRegeneration": {"health": 1},
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"ruby_ring": 1},
        "costRessource": {"iron": 2, "crystal": 3},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  },
  "sapphire_ring": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "sapphire ring", "FR": "bague de saphir"},
    "description": {"EN": "Deeper mana for keener sorcerers.", "FR": "Plus de mana pour les sorciers doués."},
    "category": "ring",
    "picture": {"file": "sapphire_ring.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"mana": {"sorcery": 0.4}, "sorcery": 10},
    "oneHand": true,
    "xpSkill": {"sorcery": {"xpSkill": {"alchemy": 0.1}}},
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"sapphire_ring": 1},
        "costRessource": {"iron": 2, "crystal": 3},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  },
  "tusk_necklace": {
    "type": "item",
    "name": {"EN": "tusk necklace", "FR": "collier de défenses"},
    "description": {
      "EN": "Makes you look like a better hunter, and so you are.",
      "FR": "Vous donne l'air d'un meilleur chasseur, et ça marche."
    },
    "category": "neck",
    "picture": {"file": "tusk_necklace.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"melee": 8, "archery": 8},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"tusk_necklace": 1},
        "costRessource": {"wool": 1, "meat": 2},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "bell_pendant": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "bell pendant", "FR": "pendentif à clochette"},
    "description": {
      "EN": "Its tinkle sharpens the mind, even during heavy work.",
      "FR": "Son tintement aiguise l'esprit, même pendant les gros travaux."
    },
    "category": "neck",
    "picture": {"file": "bell_pendant.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"wits": 10, "defense": 10},
    "xpSecondaryCharacteristic": {"strength": {"xpSecondaryCharacteristic": {"wits": 0.2}}},
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"bell_pendant": 1},
        "costRessource": {"iron": 3, "crystal": 3},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  }
}
