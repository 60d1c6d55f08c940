{
  "club": {
    "type": "item",
    "name": {"EN": "club", "FR": "gourdin"},
    "description": {
      "EN": "Simple, honest, and can be improved with spikes.",
      "FR": "Simple, honnête, et s'améliore avec des pointes."
    },
    "category": "weapon",
    "picture": {"file": "club.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 0.5}},
    "attackTime": 1,
    "effect": "hit",
    "upgrade": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"spiked_club": 1},
        "costRessource": {"wood": 4, "stone": 8},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ],
    "appearance": {"weapon": {"D": "worn/club.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"club": 1},
        "costRessource": {"wood": 6},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "spiked_club": {
    "type": "item",
    "name": {"EN": "spiked club", "FR": "gourdin à pointes"},
    "description": {"EN": "The same argument, more pointedly.", "FR": "Le même argument, en plus piquant."},
    "category": "weapon",
    "picture": {"file": "spiked_club.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 1.1}},
    "attackTime": 1,
    "effect": "hit",
    "recycle": {"quantity": 1, "gainRessource": {"wood": 5, "stone": 4}},
    "appearance": {"weapon": {"D": "worn/spiked_club.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}}
  },
  "flint_spear": {
    "type": "item",
    "name": {"EN": "flint spear", "FR": "lance de silex"},
    "description": {"EN": "Strikes from a step further back.", "FR": "Frappe d'un pas plus loin."},
    "category": "weapon",
    "picture": {"file": "flint_spear.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 0.8}},
    "attackTime": 1.2,
    "effect": "slash",
    "range": 24,
    "appearance": {"weapon": {"D": "worn/spear.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"flint_spear": 1},
        "costRessource": {"wood": 5, "stone": 3},
        "time": 3,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "iron_sword": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "iron sword", "FR": "épée de fer"},
    "description": {"EN": "One-handed: why not carry two?", "FR": "À une main : pourquoi ne pas en porter deux ?"},
    "category": "weapon",
    "picture": {"file": "iron_sword.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 0.9}},
    "attackTime": 0.9,
    "effect": "slash",
    "oneHand": true,
    "upgrade": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"duelling_sword": 1},
        "costRessource": {"iron": 10, "wool": 4},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ],
    "appearance": {"weapon": {"D": "worn/iron_sword.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"iron_sword": 1},
        "costRessource": {"iron": 4, "wood": 2},
        "time": 4,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 10},
        "xpSecondaryCharacteristic": {"strength": 5}
      }
    ]
  },
  "war_hammer": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "war hammer", "FR": "marteau de guerre"},
    "description": {
      "EN": "Slow, and leaves its victims slower.",
      "FR": "Lent, et laisse ses victimes plus lentes encore."
    },
    "category": "weapon",
    "picture": {"file": "war_hammer.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 2.8}},
    "attackTime": 1.4,
    "effect": "hit",
    "attack": {"costPrimaryCharacteristic": {"stamina": 1}},
    "special": {"penality": {"id": "slowdown", "time": 1}},
    "appearance": {"weapon": {"D": "worn/hammer.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"war_hammer": 1},
        "costRessource": {"iron": 7, "wood": 4},
        "time": 4,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 10},
        "xpSecondaryCharacteristic": {"strength": 5}
      }
    ]
  },
  "halberd": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "halberd", "FR": "hallebarde"},
    "description": {
      "EN": "An axe for people who dislike being close.",
      "FR": "Une hache pour ceux qui n'aiment pas la promiscuité."
    },
    "category": "weapon",
    "picture": {"file": "halberd.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 3.8}},
    "attackTime": 1.2,
    "effect": "slash",
    "range": 32,
    "appearance": {"weapon": {"D": "worn/halberd.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"halberd": 1},
        "costRessource": {"iron": 9, "wood": 6},
        "time": 5,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 12},
        "xpSecondaryCharacteristic": {"strength": 6}
      }
    ]
  },
  "duelling_sword": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "rapier and dagger", "FR": "rapière et dague"},
    "description": {"EN": "Two quick blades, each on its own beat.", "FR": "Deux lames vives, chacune à son rythme."},
    "category": "weapon",
    "picture": {"file": "duelling_sword.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 1.7}},
    "attackTime": 0.8,
    "effect": "slash",
    "addItems": [{"bonus": {"attack": {"melee": 0.7}}, "attackTime": 0.5, "effect": "slash"}],
    "recycle": {"quantity": 1, "gainRessource": {"iron": 7}},
    "appearance": {"weapon": {"D": "worn/duelling_sword.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}}
  },
  "sun_blade": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "sun blade", "FR": "lame solaire"},
    "description": {
      "EN": "Each foe it fells becomes a spark that hunts the next.",
      "FR": "Chaque ennemi abattu devient une étincelle qui traque le suivant."
    },
    "category": "weapon",
    "picture": {"file": "sun_blade.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"attack": {"melee": 4.6}},
    "attackTime": 1,
    "effect": "slash",
    "kill": {"create": [{"id": "spark"}], "effect": {"name": "sparkle", "scale": 2}},
    "appearance": {"weapon": {"D": "worn/sun_blade.png"}},
    "xpAttack": {"xpSkill": {"melee": 1}, "xpSecondaryCharacteristic": {"strength": 0.5}},
    "produce": [
      {
        "workshop": "observatory",
        "anim": "work",
        "gainItem": {"sun_blade": 1},
        "costRessource": {"iron": 8, "crystal": 6},
        "time": 6,
        "bonusTimeSkill": "alchemy",
        "sound": "anvil_sound",
        "xpSkill": {"alchemy": 14},
        "xpSecondaryCharacteristic": {"wits": 7}
      }
    ]
  }
}
