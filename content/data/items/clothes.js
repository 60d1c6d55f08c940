{
  "clogs": {
    "type": "item",
    "name": {"EN": "clogs", "FR": "sabots"},
    "description": {"EN": "A little faster, a lot louder.", "FR": "Un peu plus vite, beaucoup plus fort."},
    "category": "feet",
    "picture": {"file": "clogs.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"speed": 0.3},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"clogs": 1},
        "costRessource": {"wood": 3},
        "time": 2,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 6},
        "xpSecondaryCharacteristic": {"strength": 3}
      }
    ]
  },
  "iron_boots": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "iron boots", "FR": "bottes ferrées"},
    "description": {"EN": "No more stubbed toes.", "FR": "Fini les orteils cognés."},
    "category": "feet",
    "picture": {"file": "iron_boots.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 10, "speed": 0.3},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"iron_boots": 1},
        "costRessource": {"iron": 2, "wool": 2},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "league_boots": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "league boots", "FR": "bottes d'une lieue"},
    "description": {
      "EN": "Not quite seven, but they hurry even your mount.",
      "FR": "Pas tout à fait sept, mais elles pressent même votre monture."
    },
    "category": "feet",
    "picture": {"file": "league_boots.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 10},
    "bonusSpeed": 0.8,
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"league_boots": 1},
        "costRessource": {"wool": 5, "glowcaps": 4},
        "time": 4,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 10},
        "xpSecondaryCharacteristic": {"agility": 5}
      }
    ]
  },
  "rope_belt": {
    "type": "item",
    "name": {"EN": "rope belt", "FR": "ceinture de corde"},
    "description": {"EN": "Somewhere to hang more things.", "FR": "De quoi accrocher plus de choses."},
    "category": "belt",
    "picture": {"file": "rope_belt.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"carrying": 15},
    "xpPrimaryCharacteristic": {"stamina": {"xpSkill": {"carrying": 0.2}}},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"rope_belt": 1},
        "costRessource": {"wool": 2},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "tool_belt": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "tool belt", "FR": "ceinture à outils"},
    "description": {"EN": "Carry more, build faster.", "FR": "Portez plus, bâtissez plus vite."},
    "category": "belt",
    "picture": {"file": "tool_belt.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"carrying": 30, "building": 25},
    "xpPrimaryCharacteristic": {"stamina": {"xpSkill": {"carrying": 0.3}}},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"tool_belt": 1},
        "costRessource": {"wool": 4, "iron": 2},
        "time": 4,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 10},
        "xpSecondaryCharacteristic": {"agility": 5}
      }
    ]
  },
  "wool_cape": {
    "type": "item",
    "name": {"EN": "wool cape", "FR": "cape de laine"},
    "description": {"EN": "Warm, and it swishes.", "FR": "Elle tient chaud, et elle vole au vent."},
    "category": "back",
    "picture": {"file": "wool_cape.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 5, "stamina": 10},
    "appearance": {"cape": {"D": "worn/wool_cape.png"}},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"wool_cape": 1},
        "costRessource": {"wool": 4},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "royal_cape": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "royal cape", "FR": "cape royale"},
    "description": {"EN": "Nobody dares to hit it very hard.", "FR": "Personne n'ose frapper bien fort dessus."},
    "category": "back",
    "picture": {"file": "royal_cape.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 15, "health": 15},
    "appearance": {"cape": {"D": "worn/royal_cape.png"}},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"royal_cape": 1},
        "costRessource": {"wool": 8, "berries": 4},
        "time": 4,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 10},
        "xpSecondaryCharacteristic": {"agility": 5}
      }
    ]
  }
}
