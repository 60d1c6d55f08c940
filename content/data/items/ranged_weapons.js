{
  "short_bow": {
    "type": "item",
    "name": {"EN": "short bow", "FR": "arc court"},
    "description": {
      "EN": "Needs arrows. Can be restrung to shoot three at once.",
      "FR": "Demande des flèches. Peut être recordé pour en tirer trois d'un coup."
    },
    "category": "weapon",
    "picture": {"file": "short_bow.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"archery": 0.3}},
    "attackTime": 1.2,
    "range": 200,
    "missile": "arrow",
    "attack": {"costItem": {"arrows": 1}},
    "upgrade": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"triple_bow": 1},
        "costRessource": {"iron": 5, "wool": 5},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ],
    "appearance": {"weapon": {"D": "worn/short_bow.png"}},
    "xpAttack": {"xpSkill": {"archery": 1}, "xpSecondaryCharacteristic": {"agility": 0.5}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"short_bow": 1},
        "costRessource": {"wood": 8},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "throwing_glove": {
    "type": "item",
    "name": {"EN": "throwing glove", "FR": "gant de lancer"},
    "description": {
      "EN": "Throws boomerangs. Those that miss come back.",
      "FR": "Lance des boomerangs. Ceux qui ratent reviennent."
    },
    "category": "weapon",
    "picture": {"file": "throwing_glove.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"archery": 0.7}},
    "attackTime": 1.3,
    "range": 140,
    "missile": "boomerang",
    "attack": {"costItem": {"boomerangs": 1}},
    "special": {"back": {"boomerangs": 1}},
    "appearance": {"weapon": {"D": "worn/boomerang.png"}},
    "xpAttack": {"xpSkill": {"archery": 1}, "xpSecondaryCharacteristic": {"agility": 0.5}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"throwing_glove": 1},
        "costRessource": {"wood": 3, "wool": 4},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "triple_bow": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "triple bow", "FR": "arc triple"},
    "description": {
      "EN": "Three arrows in a fan, for the price of two.",
      "FR": "Trois flèches en éventail, pour le prix de deux."
    },
    "category": "weapon",
    "picture": {"file": "triple_bow.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"archery": 0.25}},
    "attackTime": 1.3,
    "range": 200,
    "missile": "arrow",
    "attack": {"costItem": {"arrows": 2}},
    "attacks": [
      {"missile": "arrow", "range": 200, "angle": -0.15},
      {"missile": "arrow", "range": 200},
      {"missile": "arrow", "range": 200, "angle": 0.15}
    ],
    "recycle": {"quantity": 1, "gainRessource": {"wood": 4, "iron": 2}},
    "appearance": {"weapon": {"D": "worn/triple_bow.png"}},
    "xpAttack": {"xpSkill": {"archery": 1}, "xpSecondaryCharacteristic": {"agility": 0.5}}
  },
  "crossbow": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "crossbow", "FR": "arbalète"},
    "description": {"EN": "Its bolts go through whatever they kill.", "FR": "Ses carreaux traversent ce qu'ils tuent."},
    "category": "weapon",
    "picture": {"file": "crossbow.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"archery": 2.2}},
    "attackTime": 1.6,
    "range": 240,
    "missile": "bolt",
    "attack": {"costItem": {"bolts": 1}},
    "special": {"pierce": true},
    "appearance": {"weapon": {"D": "worn/crossbow.png"}},
    "xpAttack": {"xpSkill": {"archery": 1}, "xpSecondaryCharacteristic": {"agility": 0.5}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"crossbow": 1},
        "costRessource": {"wood": 8, "iron": 3},
        "time": 4,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 10},
        "xpSecondaryCharacteristic": {"strength": 5}
      }
    ]
  },
  "frost_staff": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "frost staff", "FR": "bâton de givre"},
    "description": {"EN": "Spends mana to slow its target.", "FR": "Dépense du mana pour ralentir sa cible."},
    "category": "weapon",
    "picture": {"file": "frost_staff.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"sorcery": 1}},
    "attackTime": 1.2,
    "range": 200,
    "missile": "frost_shard",
    "attack": {"costPrimaryCharacteristic": {"mana": 3}},
    "special": {"penality": {"id": "slowdown", "time": 2}},
    "appearance": {"weapon": {"D": "worn/frost_staff.png"}},
    "xpAttack": {"xpSkill": {"sorcery": 1}, "xpSecondaryCharacteristic": {"wits": 0.5}},
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"frost_staff": 1},
        "costRessource": {"wood": 6, "glowcaps": 8},
        "time": 4,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 10},
        "xpSecondaryCharacteristic": {"wits": 5}
      }
    ]
  },
  "blunderbuss": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "blunderbuss", "FR": "tromblon"},
    "description": {
      "EN": "Four pellets a shot. Best used rudely close.",
      "FR": "Quatre plombs par coup. À utiliser de très près."
    },
    "category": "weapon",
    "picture": {"file": "blunderbuss.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"gunnery": 0.8}},
    "attackTime": 1.8,
    "range": 150,
    "missile": "bullet",
    "attack": {"costItem": {"bullets": 1}},
    "attacks": [
      {"missile": "bullet", "range": 150, "angle": -0.18},
      {"missile": "bullet", "range": 150, "angle": -0.06},
      {"missile": "bullet", "range": 150, "angle": 0.06},
      {"missile": "bullet", "range": 150, "angle": 0.18}
    ],
    "appearance": {"weapon": {"D": "worn/blunderbuss.png"}},
    "xpAttack": {"xpSkill": {"gunnery": 1}, "xpSecondaryCharacteristic": {"agility": 0.5}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"blunderbuss": 1},
        "costRessource": {"iron": 6, "wood": 4, "powder": 3},
        "time": 5,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 12},
        "xpSecondaryCharacteristic": {"strength": 6}
      }
    ]
  },
  "storm_staff": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "storm staff", "FR": "bâton d'orage"},
    "description": {
      "EN": "Lightning: instant, and it never misses.",
      "FR": "La foudre : instantanée, et elle ne rate jamais."
    },
    "category": "weapon",
    "picture": {"file": "storm_staff.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"sorcery": 2.4}},
    "attackTime": 1.1,
    "range": 190,
    "effect": "zap",
    "effectLine": "lightning",
    "attack": {"costPrimaryCharacteristic": {"mana": 3}},
    "appearance": {"weapon": {"D": "worn/storm_staff.png"}},
    "xpAttack": {"xpSkill": {"sorcery": 1}, "xpSecondaryCharacteristic": {"wits": 0.5}},
    "produce": [
      {
        "workshop": "apothecary",
        "anim": "work",
        "gainItem": {"storm_staff": 1},
        "costRessource": {"wood": 6, "crystal": 5},
        "time": 5,
        "bonusTimeSkill": "alchemy",
        "sound": "bubble_sound",
        "xpSkill": {"alchemy": 12},
        "xpSecondaryCharacteristic": {"wits": 6}
      }
    ]
  },
  "firework_launcher": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "firework launcher", "FR": "lance-fusées"},
    "description": {
      "EN": "Homing rockets, in festive colours.",
      "FR": "Des fusées à tête chercheuse, aux couleurs de fête."
    },
    "category": "weapon",
    "picture": {"file": "firework_launcher.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"gunnery": 7}},
    "attackTime": 1.7,
    "range": 320,
    "missile": "rocket",
    "attackDY": -10,
    "attack": {"costItem": {"rockets": 1}},
    "special": {"selfGuided": 0.35, "endingAnim": "firework"},
    "appearance": {"weapon": {"D": "worn/launcher.png"}},
    "xpAttack": {"xpSkill": {"gunnery": 1}, "xpSecondaryCharacteristic": {"agility": 0.5}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"firework_launcher": 1},
        "costRessource": {"iron": 6, "powder": 6, "crystal": 3},
        "time": 6,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 14},
        "xpSecondaryCharacteristic": {"strength": 7}
      }
    ]
  },
  "star_staff": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "star staff", "FR": "bâton étoilé"},
    "description": {
      "EN": "Three stars that seek their own way.",
      "FR": "Trois étoiles qui cherchent seules leur chemin."
    },
    "category": "weapon",
    "picture": {"file": "star_staff.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"sorcery": 1.3}},
    "attackTime": 1.4,
    "range": 280,
    "missile": "star",
    "attack": {"costPrimaryCharacteristic": {"mana": 4}},
    "attacks": [
      {"missile": "star", "range": 280, "selfGuided": 0.45, "angle": -0.8},
      {"missile": "star", "range": 280, "selfGuided": 0.45, "attackDY": -16, "fixedAngle": -1.57, "attackDelay": 0.2},
      {"missile": "star", "range": 280, "selfGuided": 0.45, "angle": 0.8, "attackDelay": 0.4}
    ],
    "appearance": {"weapon": {"D": "worn/star_staff.png"}},
    "xpAttack": {"xpSkill": {"sorcery": 1}, "xpSecondaryCharacteristic": {"wits": 0.5}},
    "produce": [
      {
        "workshop": "observatory",
        "anim": "work",
        "gainItem": {"star_staff": 1},
        "costRessource": {"wood": 6, "crystal": 9},
        "time": 6,
        "bonusTimeSkill": "alchemy",
        "sound": "anvil_sound",
        "xpSkill": {"alchemy": 14},
        "xpSecondaryCharacteristic": {"wits": 7}
      }
    ]
  }
}
