{
  "swift_potion": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "swift potion", "FR": "potion de célérité"},
    "description": {"EN": "Two minutes of speed.", "FR": "Deux minutes de vitesse."},
    "category": "edible",
    "picture": {"file": "swift_potion.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"alchemy": 0.1},
    "use": {"gainTemporaryItem": {"haste": {"alchemy": 1.2}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"swift_potion": 1},
        "costRessource": {"apples": 5, "glowcaps": 5},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  },
  "haste": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "haste", "FR": "célérité"},
    "description": {"EN": "Your feet are in a hurry.", "FR": "Vos pieds sont pressés."},
    "category": "haste",
    "picture": {"file": "haste.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonusSpeed": 2,
    "lost": {"EN": "Back to walking pace.", "FR": "Retour au pas."}
  },
  "stone_potion": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "stone potion", "FR": "potion de pierre"},
    "description": {"EN": "Two minutes of thick skin.", "FR": "Deux minutes de peau dure."},
    "category": "edible",
    "picture": {"file": "stone_potion.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"alchemy": 0.1},
    "use": {"gainTemporaryItem": {"stoneskin": {"alchemy": 1.2}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"stone_potion": 1},
        "costRessource": {"stone": 8, "glowcaps": 5},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  },
  "stoneskin": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "stoneskin", "FR": "peau de pierre"},
    "description": {"EN": "Blows bounce off you.", "FR": "Les coups rebondissent sur vous."},
    "category": "stoneskin",
    "picture": {"file": "stoneskin.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 50},
    "lost": {"EN": "I feel soft again.", "FR": "Me revoilà tendre."}
  },
  "pepper_brew": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "pepper brew", "FR": "grog au piment"},
    "description": {"EN": "Two minutes of fighting fury.", "FR": "Deux minutes de furie guerrière."},
    "category": "edible",
    "picture": {"file": "pepper_brew.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"alchemy": 0.1},
    "use": {"gainTemporaryItem": {"fury": {"alchemy": 1.2}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"pepper_brew": 1},
        "costRessource": {"berries": 6, "powder": 3},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  },
  "fury": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "fury", "FR": "furie"},
    "description": {"EN": "Every weapon hits harder.", "FR": "Toutes les armes frappent plus fort."},
    "category": "fury",
    "picture": {"file": "fury.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"melee": 40, "archery": 40, "gunnery": 40, "sorcery": 40},
    "lost": {"EN": "Phew. Is there any milk?", "FR": "Ouf. Il reste du lait ?"}
  }
}
