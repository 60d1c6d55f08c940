{
  "wood": {
    "type": "ressource",
    "no": 0,
    "name": {"EN": "wood", "FR": "bois"},
    "description": {
      "EN": "Cut from oaks and pines.\nNearly everything starts with it.",
      "FR": "Coupé sur les chênes et les pins.\nPresque tout commence par lui."
    },
    "picture": {"file": "wood.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.4},
    "zero": {
      "EN": {"D": ["I have no wood.", "First I need some wood."]},
      "FR": {"D": ["Je n'ai pas de bois.", "Pas de bois, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more wood.", "Not enough wood."]},
      "FR": {"D": ["Il me faut plus de bois.", "Pas assez de bois."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my wood.", "Out of wood!"]},
      "FR": {"D": ["Je n'ai plus de bois.", "Me voilà à court de bois !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more wood.", "Enough wood for now."]},
      "FR": {"D": ["Mes poches débordent de bois.", "Assez de bois pour l'instant."]}
    }
  },
  "stone": {
    "type": "ressource",
    "no": 1,
    "name": {"EN": "stone", "FR": "pierre"},
    "description": {"EN": "Quarried from rocks.", "FR": "Extraite des rochers."},
    "picture": {"file": "stone.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.4},
    "zero": {
      "EN": {"D": ["I have no stone.", "First I need some stone."]},
      "FR": {"D": ["Je n'ai pas de pierre.", "Pas de pierre, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more stone.", "Not enough stone."]},
      "FR": {"D": ["Il me faut plus de pierre.", "Pas assez de pierre."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my stone.", "Out of stone!"]},
      "FR": {"D": ["Je n'ai plus de pierre.", "Me voilà à court de pierre !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more stone.", "Enough stone for now."]},
      "FR": {"D": ["Mes poches débordent de pierre.", "Assez de pierre pour l'instant."]}
    }
  },
  "wool": {
    "type": "ressource",
    "no": 2,
    "name": {"EN": "wool", "FR": "laine"},
    "description": {
      "EN": "Sheared from sheep, who hardly mind.",
      "FR": "Tondue sur les moutons, qui s'en moquent un peu."
    },
    "picture": {"file": "wool.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.25},
    "zero": {
      "EN": {"D": ["I have no wool.", "First I need some wool."]},
      "FR": {"D": ["Je n'ai pas de laine.", "Pas de laine, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more wool.", "Not enough wool."]},
      "FR": {"D": ["Il me faut plus de laine.", "Pas assez de laine."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my wool.", "Out of wool!"]},
      "FR": {"D": ["Je n'ai plus de laine.", "Me voilà à court de laine !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more wool.", "Enough wool for now."]},
      "FR": {"D": ["Mes poches débordent de laine.", "Assez de laine pour l'instant."]}
    }
  },
  "berries": {
    "type": "ressource",
    "no": 3,
    "name": {"EN": "berries", "FR": "baies"},
    "description": {
      "EN": "Picked from bushes. Eat them to heal.",
      "FR": "Cueillies sur les buissons. Mangez-en pour vous soigner."
    },
    "picture": {"file": "berries.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.2},
    "gain": {"health": 6},
    "zero": {
      "EN": {"D": ["I have no berries.", "First I need some berries."]},
      "FR": {"D": ["Je n'ai pas de baies.", "Pas de baies, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more berries.", "Not enough berries."]},
      "FR": {"D": ["Il me faut plus de baies.", "Pas assez de baies."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my berries.", "Out of berries!"]},
      "FR": {"D": ["Je n'ai plus de baies.", "Me voilà à court de baies !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more berries.", "Enough berries for now."]},
      "FR": {"D": ["Mes poches débordent de baies.", "Assez de baies pour l'instant."]}
    }
  },
  "apples": {
    "type": "ressource",
    "no": 4,
    "name": {"EN": "apples", "FR": "pommes"},
    "description": {
      "EN": "Picked from apple trees. Eat them for stamina.",
      "FR": "Cueillies sur les pommiers. Mangez-en pour votre endurance."
    },
    "picture": {"file": "apples.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.15},
    "gain": {"stamina": 12},
    "zero": {
      "EN": {"D": ["I have no apples.", "First I need some apples."]},
      "FR": {"D": ["Je n'ai pas de pommes.", "Pas de pommes, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more apples.", "Not enough apples."]},
      "FR": {"D": ["Il me faut plus de pommes.", "Pas assez de pommes."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my apples.", "Out of apples!"]},
      "FR": {"D": ["Je n'ai plus de pommes.", "Me voilà à court de pommes !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more apples.", "Enough apples for now."]},
      "FR": {"D": ["Mes poches débordent de pommes.", "Assez de pommes pour l'instant."]}
    }
  },
  "glowcaps": {
    "type": "ressource",
    "no": 5,
    "name": {"EN": "glowcaps", "FR": "luisettes"},
    "description": {
      "EN": "Shining mushrooms. Eat them for mana.",
      "FR": "Des champignons lumineux. Mangez-en pour votre mana."
    },
    "picture": {"file": "glowcaps.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.2},
    "gain": {"mana": 8},
    "zero": {
      "EN": {"D": ["I have no glowcaps.", "First I need some glowcaps."]},
      "FR": {"D": ["Je n'ai pas de luisettes.", "Pas de luisettes, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more glowcaps.", "Not enough glowcaps."]},
      "FR": {"D": ["Il me faut plus de luisettes.", "Pas assez de luisettes."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my glowcaps.", "Out of glowcaps!"]},
      "FR": {"D": ["Je n'ai plus de luisettes.", "Me voilà à court de luisettes !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more glowcaps.", "Enough glowcaps for now."]},
      "FR": {"D": ["Mes poches débordent de luisettes.", "Assez de luisettes pour l'instant."]}
    }
  },
  "meat": {
    "type": "ressource",
    "no": 6,
    "name": {"EN": "meat", "FR": "viande"},
    "description": {
      "EN": "Hunt a boar, then cook it at a campfire.",
      "FR": "Chassez un sanglier, puis cuisinez-le au feu de camp."
    },
    "picture": {"file": "meat.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.1},
    "zero": {
      "EN": {"D": ["I have no meat.", "First I need some meat."]},
      "FR": {"D": ["Je n'ai pas de viande.", "Pas de viande, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more meat.", "Not enough meat."]},
      "FR": {"D": ["Il me faut plus de viande.", "Pas assez de viande."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my meat.", "Out of meat!"]},
      "FR": {"D": ["Je n'ai plus de viande.", "Me voilà à court de viande !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more meat.", "Enough meat for now."]},
      "FR": {"D": ["Mes poches débordent de viande.", "Assez de viande pour l'instant."]}
    }
  },
  "wheat": {
    "type": "ressource",
    "no": 7,
    "name": {"EN": "wheat", "FR": "blé"},
    "description": {"EN": "Grown in fields, ground at a windmill.", "FR": "Cultivé aux champs, moulu au moulin."},
    "picture": {"file": "wheat.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.12},
    "zero": {
      "EN": {"D": ["I have no wheat.", "First I need some wheat."]},
      "FR": {"D": ["Je n'ai pas de blé.", "Pas de blé, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more wheat.", "Not enough wheat."]},
      "FR": {"D": ["Il me faut plus de blé.", "Pas assez de blé."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my wheat.", "Out of wheat!"]},
      "FR": {"D": ["Je n'ai plus de blé.", "Me voilà à court de blé !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more wheat.", "Enough wheat for now."]},
      "FR": {"D": ["Mes poches débordent de blé.", "Assez de blé pour l'instant."]}
    }
  },
  "flour": {
    "type": "ressource",
    "no": 8,
    "name": {"EN": "flour", "FR": "farine"},
    "description": {"EN": "Ground from wheat, for bread and pies.", "FR": "Du blé moulu, pour le pain et les tartes."},
    "picture": {"file": "flour.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.12},
    "zero": {
      "EN": {"D": ["I have no flour.", "First I need some flour."]},
      "FR": {"D": ["Je n'ai pas de farine.", "Pas de farine, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more flour.", "Not enough flour."]},
      "FR": {"D": ["Il me faut plus de farine.", "Pas assez de farine."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my flour.", "Out of flour!"]},
      "FR": {"D": ["Je n'ai plus de farine.", "Me voilà à court de farine !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more flour.", "Enough flour for now."]},
      "FR": {"D": ["Mes poches débordent de farine.", "Assez de farine pour l'instant."]}
    }
  },
  "ore": {
    "type": "ressource",
    "no": 9,
    "name": {"EN": "ore", "FR": "minerai"},
    "description": {
      "EN": "Mined from rusty veins, smelted in a furnace.",
      "FR": "Tiré des filons rouillés, fondu au fourneau."
    },
    "picture": {"file": "ore.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.25},
    "zero": {
      "EN": {"D": ["I have no ore.", "First I need some ore."]},
      "FR": {"D": ["Je n'ai pas de minerai.", "Pas de minerai, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more ore.", "Not enough ore."]},
      "FR": {"D": ["Il me faut plus de minerai.", "Pas assez de minerai."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my ore.", "Out of ore!"]},
      "FR": {"D": ["Je n'ai plus de minerai.", "Me voilà à court de minerai !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more ore.", "Enough ore for now."]},
      "FR": {"D": ["Mes poches débordent de minerai.", "Assez de minerai pour l'instant."]}
    }
  },
  "iron": {
    "type": "ressource",
    "no": 10,
    "name": {"EN": "iron", "FR": "fer"},
    "description": {
      "EN": "Smelted from ore and wood in a furnace.",
      "FR": "Fondu au fourneau avec du minerai et du bois."
    },
    "picture": {"file": "iron.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.25},
    "zero": {
      "EN": {"D": ["I have no iron.", "First I need some iron."]},
      "FR": {"D": ["Je n'ai pas de fer.", "Pas de fer, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more iron.", "Not enough iron."]},
      "FR": {"D": ["Il me faut plus de fer.", "Pas assez de fer."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my iron.", "Out of iron!"]},
      "FR": {"D": ["Je n'ai plus de fer.", "Me voilà à court de fer !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more iron.", "Enough iron for now."]},
      "FR": {"D": ["Mes poches débordent de fer.", "Assez de fer pour l'instant."]}
    }
  },
  "powder": {
    "type": "ressource",
    "no": 11,
    "name": {"EN": "powder", "FR": "poudre"},
    "description": {
      "EN": "Ground from stone and glowcaps at a powder mill.",
      "FR": "De la pierre et des luisettes, broyées au moulin à poudre."
    },
    "picture": {"file": "powder.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.2},
    "zero": {
      "EN": {"D": ["I have no powder.", "First I need some powder."]},
      "FR": {"D": ["Je n'ai pas de poudre.", "Pas de poudre, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more powder.", "Not enough powder."]},
      "FR": {"D": ["Il me faut plus de poudre.", "Pas assez de poudre."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my powder.", "Out of powder!"]},
      "FR": {"D": ["Je n'ai plus de poudre.", "Me voilà à court de poudre !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more powder.", "Enough powder for now."]},
      "FR": {"D": ["Mes poches débordent de poudre.", "Assez de poudre pour l'instant."]}
    }
  },
  "crystal": {
    "type": "ressource",
    "no": 12,
    "name": {"EN": "crystal", "FR": "cristal"},
    "description": {
      "EN": "Fallen starlight, mined from clusters.",
      "FR": "De la lumière d'étoile tombée à terre, tirée des géodes."
    },
    "picture": {"file": "crystal.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"carrying": 0.2},
    "zero": {
      "EN": {"D": ["I have no crystal.", "First I need some crystal."]},
      "FR": {"D": ["Je n'ai pas de cristal.", "Pas de cristal, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more crystal.", "Not enough crystal."]},
      "FR": {"D": ["Il me faut plus de cristal.", "Pas assez de cristal."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my crystal.", "Out of crystal!"]},
      "FR": {"D": ["Je n'ai plus de cristal.", "Me voilà à court de cristal !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more crystal.", "Enough crystal for now."]},
      "FR": {"D": ["Mes poches débordent de cristal.", "Assez de cristal pour l'instant."]}
    }
  },
  "gold": {
    "type": "ressource",
    "no": 13,
    "name": {"EN": "gold", "FR": "or"},
    "description": {
      "EN": "The valley's money.\nFound in veins and chests, earned and spent at the market.",
      "FR": "La monnaie de la vallée.\nOn en trouve dans les filons et les coffres ; on en gagne et on en dépense au marché."
    },
    "picture": {"file": "gold.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": "infinity",
    "disableRawMaterial": true,
    "zero": {
      "EN": {"D": ["I have no gold.", "First I need some gold."]},
      "FR": {"D": ["Je n'ai pas d'or.", "Pas d'or, pas de miracle."]}
    },
    "lack": {
      "EN": {"D": ["I need more gold.", "Not enough gold."]},
      "FR": {"D": ["Il me faut plus d'or.", "Pas assez d'or."]}
    },
    "out": {
      "EN": {"D": ["That was the last of my gold.", "Out of gold!"]},
      "FR": {"D": ["Je n'ai plus d'or.", "Me voilà à court d'or !"]}
    },
    "full": {
      "EN": {"D": ["I can't carry any more gold.", "Enough gold for now."]},
      "FR": {"D": ["Mes poches débordent d'or.", "Assez d'or pour l'instant."]}
    }
  }
}
