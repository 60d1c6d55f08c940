{
  "arrows": {
    "type": "item",
    "name": {"EN": "arrows", "FR": "flèches"},
    "description": {"EN": "For bows.", "FR": "Pour les arcs."},
    "category": "arrows",
    "picture": {"file": "arrows.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "maxQuantity": {"archery": 2},
    "zero": {"EN": {"D": ["I have no arrows to hand."]}, "FR": {"D": ["Je n'ai pas de flèches sous la main."]}},
    "lack": {"EN": {"D": ["Not enough arrows."]}, "FR": {"D": ["Pas assez de flèches."]}},
    "out": {
      "EN": {"D": ["Out of arrows!", "Has anyone got any arrows?"]},
      "FR": {"D": ["Plus de flèches !", "Me voilà à court de flèches !"]}
    },
    "full": {"EN": {"D": ["No room for more arrows."]}, "FR": {"D": ["Je ne peux pas porter plus de flèches."]}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"arrows": 80},
        "costRessource": {"wood": 6},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "boomerangs": {
    "type": "item",
    "name": {"EN": "boomerangs", "FR": "boomerangs"},
    "description": {"EN": "For the throwing glove.", "FR": "Pour le gant de lancer."},
    "category": "boomerangs",
    "picture": {"file": "boomerangs.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "maxQuantity": {"archery": 2},
    "zero": {"EN": {"D": ["I have no boomerangs to hand."]}, "FR": {"D": ["Je n'ai pas de boomerangs sous la main."]}},
    "lack": {"EN": {"D": ["Not enough boomerangs."]}, "FR": {"D": ["Pas assez de boomerangs."]}},
    "out": {
      "EN": {"D": ["Out of boomerangs!", "Has anyone got any boomerangs?"]},
      "FR": {"D": ["Plus de boomerangs !", "Me voilà à court de boomerangs !"]}
    },
    "full": {"EN": {"D": ["No room for more boomerangs."]}, "FR": {"D": ["Je ne peux pas porter plus de boomerangs."]}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"boomerangs": 80},
        "costRessource": {"wood": 8},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "bolts": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "bolts", "FR": "carreaux"},
    "description": {"EN": "For the crossbow.", "FR": "Pour l'arbalète."},
    "category": "bolts",
    "picture": {"file": "bolts.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "maxQuantity": {"archery": 2},
    "zero": {"EN": {"D": ["I have no bolts to hand."]}, "FR": {"D": ["Je n'ai pas de carreaux sous la main."]}},
    "lack": {"EN": {"D": ["Not enough bolts."]}, "FR": {"D": ["Pas assez de carreaux."]}},
    "out": {
      "EN": {"D": ["Out of bolts!", "Has anyone got any bolts?"]},
      "FR": {"D": ["Plus de carreaux !", "Me voilà à court de carreaux !"]}
    },
    "full": {"EN": {"D": ["No room for more bolts."]}, "FR": {"D": ["Je ne peux pas porter plus de carreaux."]}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"bolts": 80},
        "costRessource": {"wood": 5, "iron": 2},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "bullets": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "bullets", "FR": "plombs"},
    "description": {"EN": "For the blunderbuss.", "FR": "Pour le tromblon."},
    "category": "bullets",
    "picture": {"file": "bullets.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "maxQuantity": {"gunnery": 2},
    "zero": {"EN": {"D": ["I have no bullets to hand."]}, "FR": {"D": ["Je n'ai pas de plombs sous la main."]}},
    "lack": {"EN": {"D": ["Not enough bullets."]}, "FR": {"D": ["Pas assez de plombs."]}},
    "out": {
      "EN": {"D": ["Out of bullets!", "Has anyone got any bullets?"]},
      "FR": {"D": ["Plus de plombs !", "Me voilà à court de plombs !"]}
    },
    "full": {"EN": {"D": ["No room for more bullets."]}, "FR": {"D": ["Je ne peux pas porter plus de plombs."]}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"bullets": 80},
        "costRessource": {"iron": 2, "powder": 3},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "rockets": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "rockets", "FR": "fusées"},
    "description": {"EN": "For the firework launcher.", "FR": "Pour le lance-fusées."},
    "category": "rockets",
    "picture": {"file": "rockets.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "maxQuantity": {"gunnery": 2},
    "zero": {"EN": {"D": ["I have no rockets to hand."]}, "FR": {"D": ["Je n'ai pas de fusées sous la main."]}},
    "lack": {"EN": {"D": ["Not enough rockets."]}, "FR": {"D": ["Pas assez de fusées."]}},
    "out": {
      "EN": {"D": ["Out of rockets!", "Has anyone got any rockets?"]},
      "FR": {"D": ["Plus de fusées !", "Me voilà à court de fusées !"]}
    },
    "full": {"EN": {"D": ["No room for more rockets."]}, "FR": {"D": ["Je ne peux pas porter plus de fusées."]}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"rockets": 80},
        "costRessource": {"wood": 5, "powder": 6},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  }
}
