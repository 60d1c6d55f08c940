{
  "attack": {
    "type": "secondaryCharacteristic",
    "no": 0,
    "name": {"EN": "attack", "FR": "attaque"},
    "description": {
      "EN": "How hard you hit.\nIt grows with every blow you land.",
      "FR": "La force de vos coups.\nElle grandit à chaque coup porté."
    },
    "defaultScore": 100
  },
  "defense": {
    "type": "secondaryCharacteristic",
    "no": 1,
    "name": {"EN": "defence", "FR": "défense"},
    "description": {
      "EN": "Twice the defence, half the damage.\nIt grows with every blow you take.",
      "FR": "Deux fois plus de défense, deux fois moins de dégâts.\nElle grandit à chaque coup reçu."
    },
    "defaultScore": 100
  },
  "strength": {
    "type": "secondaryCharacteristic",
    "no": 2,
    "name": {"EN": "strength", "FR": "force"},
    "description": {"EN": "For heavy work and close combat.", "FR": "Pour les gros travaux et le corps à corps."},
    "defaultScore": 100
  },
  "agility": {
    "type": "secondaryCharacteristic",
    "no": 3,
    "name": {"EN": "agility", "FR": "agilité"},
    "description": {"EN": "For nimble fingers and a good aim.", "FR": "Pour les doigts de fée et l'œil du tireur."},
    "defaultScore": 100
  },
  "wits": {
    "type": "secondaryCharacteristic",
    "no": 4,
    "name": {"EN": "wits", "FR": "esprit"},
    "description": {
      "EN": "For recipes, potions and spells.",
      "FR": "Pour les recettes, les potions et les sortilèges."
    },
    "defaultScore": 100
  },
  "speed": {
    "type": "tooltip",
    "name": {"EN": "speed", "FR": "vitesse"},
    "description": {
      "EN": "How fast you travel.\nPaths are quick; water, marsh and snow are slow.",
      "FR": "Votre allure.\nLes chemins sont rapides ; l'eau, les marais et la neige ralentissent."
    }
  }
}
