{
  "wolf_whistle": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "wolf whistle", "FR": "sifflet à loup"},
    "description": {"EN": "Calls a wolf to fight for the town.", "FR": "Appelle un loup qui se bat pour le village."},
    "category": "charm",
    "picture": {"file": "wolf_whistle.png"},
    "width": 24,
    "height": 24,
    "use": {
      "cooldown": {
        "id": "summon",
        "time": 60,
        "off": {
          "EN": {"D": ["Nobody is coming yet.", "Let me get my breath back."]},
          "FR": {"D": ["Personne ne vient pour l'instant.", "Laissez-moi reprendre mon souffle."]}
        }
      },
      "costPrimaryCharacteristic": {"mana": 50},
      "create": [{"id": "wolf"}],
      "tooMany": {"EN": "We have too many soldiers already.", "FR": "Nous avons déjà trop de soldats."},
      "effect": "puff",
      "xpSkill": {"sorcery": 10},
      "xpSecondaryCharacteristic": {"wits": 5}
    },
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"wolf_whistle": 1},
        "costRessource": {"wood": 6, "meat": 8},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "fairy_jar": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "fairy in a jar", "FR": "fée en bocal"},
    "description": {
      "EN": "Frees a healer, as strong as your sorcery.",
      "FR": "Libère une guérisseuse, aussi forte que votre sorcellerie."
    },
    "category": "charm",
    "picture": {"file": "fairy_jar.png"},
    "width": 24,
    "height": 24,
    "maxQuantity": {"sorcery": 0.05},
    "use": {
      "costPrimaryCharacteristic": {"mana": 20},
      "create": [{"id": "fairy", "power": {"sorcery": 1.5}}],
      "tooMany": {"EN": "We have too many soldiers already.", "FR": "Nous avons déjà trop de soldats."},
      "effect": "sparkle",
      "quantity": -1,
      "xpSkill": {"sorcery": 10},
      "xpSecondaryCharacteristic": {"wits": 5}
    },
    "full": {
      "EN": {"D": ["Any more and they will form a union."]},
      "FR": {"D": ["Une de plus et elles montent un syndicat."]}
    },
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"fairy_jar": 1},
        "costRessource": {"glowcaps": 8, "berries": 4},
        "time": 3,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 8},
        "xpSecondaryCharacteristic": {"wits": 4}
      }
    ]
  },
  "shepherd_flute": {
    "type": "item",
    "name": {"EN": "shepherd's flute", "FR": "flûte de berger"},
    "description": {"EN": "A sheep turns up. It always does.", "FR": "Un mouton rapplique. Ça ne rate jamais."},
    "category": "charm",
    "picture": {"file": "shepherd_flute.png"},
    "width": 24,
    "height": 24,
    "use": {
      "cooldown": {
        "id": "flute",
        "time": 120,
        "off": {"EN": {"D": ["The sheep have heard that one."]}, "FR": {"D": ["Les moutons la connaissent déjà."]}}
      },
      "costPrimaryCharacteristic": {"mana": 30},
      "create": [{"id": "sheep", "power": {"farming": 0.01}}],
      "effect": "sparkle"
    },
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"shepherd_flute": 1},
        "costRessource": {"wood": 8},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "phoenix_feather": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "phoenix feather", "FR": "plume de phénix"},
    "description": {
      "EN": "Carry it, and your next death will not count.",
      "FR": "Gardez-la sur vous, et votre prochaine mort ne comptera pas."
    },
    "category": "charm",
    "picture": {"file": "phoenix_feather.png"},
    "width": 24,
    "height": 24,
    "death": {"resurrect": 0.6, "effect": "revive", "quantity": -1},
    "lost": {"EN": "That was close!", "FR": "C'était moins une !"},
    "recycle": {"quantity": 1, "gainRessource": {"gold": 15}},
    "produce": [
      {
        "workshop": "market",
        "anim": "work",
        "gainItem": {"phoenix_feather": 1},
        "costRessource": {"gold": 40},
        "time": 1,
        "sound": "coins_sound"
      }
    ]
  },
  "purse": {
    "type": "item",
    "name": {"EN": "purse", "FR": "bourse"},
    "description": {"EN": "Emptied into your pocket at once.", "FR": "Aussitôt vidée dans votre poche."},
    "category": "treasure",
    "picture": {"file": "purse.png"},
    "width": 24,
    "height": 24,
    "gain": {"gainRessource": {"gold": {"carrying": 0.15}}, "effect": "sparkle", "quantity": -1}
  }
}
