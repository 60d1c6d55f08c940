{
  "felling_axe": {
    "type": "item",
    "name": {"EN": "felling axe", "FR": "cognée"},
    "description": {
      "EN": "Half as much wood again. One tool at a time.",
      "FR": "Moitié plus de bois. Un seul outil à la fois."
    },
    "category": "tool",
    "picture": {"file": "felling_axe.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"woodcutting": 50},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"felling_axe": 1},
        "costRessource": {"wood": 4, "stone": 5},
        "time": 2,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 6},
        "xpSecondaryCharacteristic": {"strength": 3}
      }
    ]
  },
  "mallet": {
    "type": "item",
    "name": {"EN": "mallet", "FR": "maillet"},
    "description": {
      "EN": "Build half as fast again. One tool at a time.",
      "FR": "Bâtissez moitié plus vite. Un seul outil à la fois."
    },
    "category": "tool",
    "picture": {"file": "mallet.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"building": 50},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"mallet": 1},
        "costRessource": {"wood": 8},
        "time": 2,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 6},
        "xpSecondaryCharacteristic": {"strength": 3}
      }
    ]
  },
  "pickaxe": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "pickaxe", "FR": "pioche"},
    "description": {
      "EN": "Twice the stone and ore. One tool at a time.",
      "FR": "Deux fois plus de pierre et de minerai. Un seul outil à la fois."
    },
    "category": "tool",
    "picture": {"file": "pickaxe.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"mining": 100},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"pickaxe": 1},
        "costRessource": {"wood": 4, "iron": 4},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  }
}
