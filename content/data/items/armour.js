{
  "padded_vest": {
    "type": "item",
    "name": {"EN": "padded vest", "FR": "gilet matelassé"},
    "description": {"EN": "Like being hugged by a sheep.", "FR": "Comme un câlin de mouton."},
    "category": "body",
    "picture": {"file": "padded_vest.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 0.2}},
    "appearance": {"armour": {"D": "worn/padded_vest.png"}},
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"padded_vest": 1},
        "costRessource": {"wool": 7},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "chain_mail": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "chain mail", "FR": "cotte de mailles"},
    "description": {"EN": "Ten thousand rings, and no two alike.", "FR": "Dix mille anneaux, et pas deux pareils."},
    "category": "body",
    "picture": {"file": "chain_mail.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 0.5}},
    "appearance": {"armour": {"D": "worn/chain_mail.png"}},
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"chain_mail": 1},
        "costRessource": {"iron": 7},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "plate_armour": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "plate armour", "FR": "armure de plates"},
    "description": {"EN": "Very safe, a little slow.", "FR": "Très sûre, un peu lente."},
    "category": "body",
    "picture": {"file": "plate_armour.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 0.95}},
    "appearance": {"armour": {"D": "worn/plate_armour.png"}},
    "bonusSpeed": -0.4,
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"plate_armour": 1},
        "costRessource": {"iron": 11, "wool": 3},
        "time": 4,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 10},
        "xpSecondaryCharacteristic": {"strength": 5}
      }
    ]
  },
  "star_mail": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "star mail", "FR": "cotte étoilée"},
    "description": {"EN": "If you fall, two sparks avenge you.", "FR": "Si vous tombez, deux étincelles vous vengent."},
    "category": "body",
    "picture": {"file": "star_mail.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 1.5}},
    "appearance": {"armour": {"D": "worn/star_mail.png"}},
    "death": {
      "cooldown": {"id": "last_sparks", "time": 60},
      "create": [{"id": "spark"}, {"id": "spark"}],
      "effect": "firework"
    },
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "observatory",
        "anim": "work",
        "gainItem": {"star_mail": 1},
        "costRessource": {"iron": 8, "crystal": 7},
        "time": 5,
        "bonusTimeSkill": "alchemy",
        "sound": "anvil_sound",
        "xpSkill": {"alchemy": 12},
        "xpSecondaryCharacteristic": {"wits": 6}
      }
    ]
  },
  "straw_hat": {
    "type": "item",
    "name": {"EN": "straw hat", "FR": "chapeau de paille"},
    "description": {
      "EN": "Stops sunshine, mostly. Good for farming.",
      "FR": "Arrête surtout le soleil. Utile aux champs."
    },
    "category": "head",
    "picture": {"file": "straw_hat.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 5, "farming": 10},
    "appearance": {"helmet": {"D": "worn/straw_hat.png"}},
    "produce": [
      {
        "workshop": "loom",
        "anim": "work",
        "gainItem": {"straw_hat": 1},
        "costRessource": {"wool": 2, "wood": 2},
        "time": 2,
        "bonusTimeSkill": "tailoring",
        "sound": "snip_sound",
        "xpSkill": {"tailoring": 6},
        "xpSecondaryCharacteristic": {"agility": 3}
      }
    ]
  },
  "iron_helm": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "iron helm", "FR": "casque de fer"},
    "description": {"EN": "Also makes a decent saucepan.", "FR": "Fait aussi une honnête casserole."},
    "category": "head",
    "picture": {"file": "iron_helm.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 15},
    "appearance": {"helmet": {"D": "worn/iron_helm.png"}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"iron_helm": 1},
        "costRessource": {"iron": 3},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "plumed_helm": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "plumed helm", "FR": "casque à panache"},
    "description": {
      "EN": "The plume does wonders for your confidence.",
      "FR": "Le panache fait des merveilles pour l'assurance."
    },
    "category": "head",
    "picture": {"file": "plumed_helm.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 30, "melee": 5, "gunnery": 5},
    "appearance": {"helmet": {"D": "worn/plumed_helm.png"}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"plumed_helm": 1},
        "costRessource": {"iron": 4, "wool": 3},
        "time": 4,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 10},
        "xpSecondaryCharacteristic": {"strength": 5}
      }
    ]
  },
  "star_crown": {
    "type": "item",
    "age": "star_age",
    "name": {"EN": "star crown", "FR": "couronne étoilée"},
    "description": {"EN": "Mana returns twice as fast.", "FR": "Le mana revient deux fois plus vite."},
    "category": "head",
    "picture": {"file": "star_crown.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": 45, "mana": 30},
    "appearance": {"helmet": {"D": "worn/star_crown.png"}},
    "bonusRegeneration": {"mana": 1},
    "produce": [
      {
        "workshop": "observatory",
        "anim": "work",
        "gainItem": {"star_crown": 1},
        "costRessource": {"iron": 2, "crystal": 5},
        "time": 5,
        "bonusTimeSkill": "alchemy",
        "sound": "anvil_sound",
        "xpSkill": {"alchemy": 12},
        "xpSecondaryCharacteristic": {"wits": 6}
      }
    ]
  },
  "wicker_shield": {
    "type": "item",
    "name": {"EN": "wicker shield", "FR": "bouclier d'osier"},
    "description": {"EN": "A basket lid with ambitions.", "FR": "Un couvercle de panier qui a de l'ambition."},
    "category": "hand",
    "picture": {"file": "wicker_shield.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 0.1}},
    "appearance": {"shield": {"D": "worn/wicker_shield.png"}},
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "workbench",
        "anim": "work",
        "gainItem": {"wicker_shield": 1},
        "costRessource": {"wood": 5},
        "time": 2,
        "bonusTimeSkill": "woodcutting",
        "sound": "saw_sound",
        "xpSkill": {"woodcutting": 6},
        "xpSecondaryCharacteristic": {"strength": 3}
      }
    ]
  },
  "kite_shield": {
    "type": "item",
    "age": "iron_age",
    "name": {"EN": "kite shield", "FR": "écu"},
    "description": {
      "EN": "Straps to the arm and leaves the hands free.",
      "FR": "Se sangle au bras et laisse les mains libres."
    },
    "category": "hand",
    "picture": {"file": "kite_shield.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 0.25}},
    "appearance": {"shield": {"D": "worn/kite_shield.png"}},
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "forge",
        "anim": "work",
        "gainItem": {"kite_shield": 1},
        "costRessource": {"iron": 3, "wood": 4},
        "time": 3,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 8},
        "xpSecondaryCharacteristic": {"strength": 4}
      }
    ]
  },
  "brass_shield": {
    "type": "item",
    "age": "powder_age",
    "name": {"EN": "brass shield", "FR": "bouclier de laiton"},
    "description": {"EN": "Rings like a gong when hit.", "FR": "Sonne comme un gong à chaque coup."},
    "category": "hand",
    "picture": {"file": "brass_shield.png"},
    "width": 24,
    "height": 24,
    "equip": true,
    "bonus": {"defense": {"armoury": 0.45}},
    "appearance": {"shield": {"D": "worn/brass_shield.png"}},
    "xpDefense": {"xpSkill": {"armoury": 1}},
    "produce": [
      {
        "workshop": "gunsmith",
        "anim": "work",
        "gainItem": {"brass_shield": 1},
        "costRessource": {"iron": 6},
        "time": 4,
        "bonusTimeSkill": "smithing",
        "sound": "anvil_sound",
        "xpSkill": {"smithing": 10},
        "xpSecondaryCharacteristic": {"strength": 5}
      }
    ]
  }
}
