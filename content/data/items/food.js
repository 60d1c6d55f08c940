{
  "roast": {
    "type": "item",
    "name": {"EN": "roast", "FR": "rôti"},
    "description": {"EN": "Restores stamina.", "FR": "Rend de l'endurance."},
    "category": "edible",
    "picture": {"file": "roast.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"cooking": 0.15},
    "use": {"gainPrimaryCharacteristic": {"stamina": {"strength": 0.5}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "campfire",
        "gainItem": {"roast": 5},
        "costRessource": {"meat": 4, "wood": 2},
        "time": 2,
        "bonusTimeSkill": "cooking",
        "anim": "work",
        "sound": "bubble_sound",
        "xpSkill": {"cooking": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "jam": {
    "type": "item",
    "name": {"EN": "jam", "FR": "confiture"},
    "description": {
      "EN": "Heals far better than the berries did.",
      "FR": "Soigne bien mieux que les baies toutes seules."
    },
    "category": "edible",
    "picture": {"file": "jam.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"cooking": 0.15},
    "use": {"gainPrimaryCharacteristic": {"health": {"strength": 0.3}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "campfire",
        "gainItem": {"jam": 4},
        "costRessource": {"berries": 8},
        "time": 2,
        "bonusTimeSkill": "cooking",
        "anim": "work",
        "sound": "bubble_sound",
        "xpSkill": {"cooking": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "glow_tea": {
    "type": "item",
    "name": {"EN": "glow tea", "FR": "tisane de luisettes"},
    "description": {"EN": "Restores mana, and lights up your teeth.", "FR": "Rend du mana, et fait briller les dents."},
    "category": "edible",
    "picture": {"file": "glow_tea.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"cooking": 0.15},
    "use": {"gainPrimaryCharacteristic": {"mana": {"wits": 0.3}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "campfire",
        "gainItem": {"glow_tea": 6},
        "costRessource": {"glowcaps": 8},
        "time": 2,
        "bonusTimeSkill": "cooking",
        "anim": "work",
        "sound": "bubble_sound",
        "xpSkill": {"cooking": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "bread": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "bread", "FR": "pain"},
    "description": {"EN": "Restores plenty of stamina.", "FR": "Rend beaucoup d'endurance."},
    "category": "edible",
    "picture": {"file": "bread.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"cooking": 0.15},
    "use": {"gainPrimaryCharacteristic": {"stamina": {"strength": 0.7}}, "effect": "gulp", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "campfire",
        "gainItem": {"bread": 6},
        "costRessource": {"flour": 4, "wood": 2},
        "time": 2,
        "bonusTimeSkill": "cooking",
        "anim": "work",
        "sound": "bubble_sound",
        "xpSkill": {"cooking": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "apple_pie": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "apple pie", "FR": "tarte aux pommes"},
    "description": {"EN": "Restores health and stamina together.", "FR": "Rend à la fois santé et endurance."},
    "category": "edible",
    "picture": {"file": "apple_pie.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"cooking": 0.15},
    "use": {
      "gainPrimaryCharacteristic": {"health": {"strength": 0.35}, "stamina": {"strength": 0.5}},
      "effect": "gulp",
      "quantity": -1
    },
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "campfire",
        "gainItem": {"apple_pie": 4},
        "costRessource": {"flour": 3, "apples": 4},
        "time": 2,
        "bonusTimeSkill": "cooking",
        "anim": "work",
        "sound": "bubble_sound",
        "xpSkill": {"cooking": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "healing_potion": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "healing potion", "FR": "potion de soin"},
    "description": {"EN": "Closes serious wounds.", "FR": "Referme les blessures graves."},
    "category": "edible",
    "picture": {"file": "healing_potion.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"alchemy": 0.15},
    "use": {"gainPrimaryCharacteristic": {"health": {"wits": 0.6}}, "effect": "heal", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"healing_potion": 4},
        "costRessource": {"berries": 8, "glowcaps": 3},
        "time": 2,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "mana_potion": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "mana potion", "FR": "potion de mana"},
    "description": {"EN": "Restores most of your mana.", "FR": "Rend presque tout votre mana."},
    "category": "edible",
    "picture": {"file": "mana_potion.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"alchemy": 0.15},
    "use": {"gainPrimaryCharacteristic": {"mana": {"wits": 0.7}}, "effect": "sparkle", "quantity": -1},
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"mana_potion": 6},
        "costRessource": {"glowcaps": 8, "crystal": 1},
        "time": 2,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  },
  "elixir": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "elixir", "FR": "élixir"},
    "description": {"EN": "Restores everything at once.", "FR": "Rend tout d'un seul coup."},
    "category": "edible",
    "picture": {"file": "elixir.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"alchemy": 0.15},
    "use": {
      "gainPrimaryCharacteristic": {"health": {"strength": 1}, "stamina": {"strength": 1}, "mana": {"wits": 1}},
      "effect": "heal",
      "quantity": -1
    },
    "full": {
      "EN": {"D": ["My larder is full.", "I couldn't carry another."]},
      "FR": {"D": ["Mon garde-manger est plein.", "Je ne peux pas en porter davantage."]}
    },
    "produce": [
      {
        "workshop": "observatory",
        "anim": "work",
        "gainItem": {"elixir": 3},
        "costRessource": {"berries": 6, "glowcaps": 6, "crystal": 2},
        "time": 2,
        "bonusTimeSkill": "alchemy",
        "sound": "anvil_sound",
        "xpSkill": {"alchemy": 6},
        "xpSecondaryCharacteristic": {"wits": 3}
      }
    ]
  }
}
