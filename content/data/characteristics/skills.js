{
  "woodcutting": {
    "type": "skill",
    "name": {"EN": "woodcutting", "FR": "bûcheronnage"},
    "description": {"EN": "More wood with each swing.", "FR": "Plus de bois à chaque coup de hache."},
    "category": "craft",
    "defaultScore": "strength",
    "jobM": {"EN": "woodcutter", "FR": "bûcheron"},
    "jobF": {"EN": "woodcutter", "FR": "bûcheronne"}
  },
  "mining": {
    "type": "skill",
    "name": {"EN": "mining", "FR": "minage"},
    "description": {
      "EN": "More stone, ore and crystal with each swing.",
      "FR": "Plus de pierre, de minerai et de cristal à chaque coup de pioche."
    },
    "category": "craft",
    "defaultScore": "strength",
    "jobM": {"EN": "miner", "FR": "mineur"},
    "jobF": {"EN": "miner", "FR": "mineuse"}
  },
  "farming": {
    "type": "skill",
    "name": {"EN": "farming", "FR": "agriculture"},
    "description": {"EN": "Richer crops and quicker harvests.", "FR": "Des cultures plus riches, récoltées plus vite."},
    "category": "craft",
    "defaultScore": "agility",
    "jobM": {"EN": "farmer", "FR": "fermier"},
    "jobF": {"EN": "farmer", "FR": "fermière"}
  },
  "building": {
    "type": "skill",
    "name": {"EN": "building", "FR": "construction"},
    "description": {"EN": "Quicker building and repairs.", "FR": "Des chantiers et des réparations plus rapides."},
    "category": "craft",
    "defaultScore": "strength",
    "jobM": {"EN": "builder", "FR": "maçon"},
    "jobF": {"EN": "builder", "FR": "maçonne"}
  },
  "smithing": {
    "type": "skill",
    "name": {"EN": "smithing", "FR": "forge"},
    "description": {
      "EN": "Quicker smelting, weapons and armour.",
      "FR": "Du fer, des armes et des armures en moins de temps."
    },
    "category": "craft",
    "defaultScore": "strength",
    "jobM": {"EN": "smith", "FR": "forgeron"},
    "jobF": {"EN": "smith", "FR": "forgeronne"}
  },
  "tailoring": {
    "type": "skill",
    "name": {"EN": "tailoring", "FR": "couture"},
    "description": {
      "EN": "Quicker shearing, clothes and trinkets.",
      "FR": "La tonte, les habits et les babioles en moins de temps."
    },
    "category": "craft",
    "defaultScore": "agility",
    "jobM": {"EN": "tailor", "FR": "couturier"},
    "jobF": {"EN": "tailor", "FR": "couturière"}
  },
  "cooking": {
    "type": "skill",
    "name": {"EN": "cooking", "FR": "cuisine"},
    "description": {
      "EN": "Quicker meals and a larger larder.",
      "FR": "Des repas plus vite prêts et un plus grand garde-manger."
    },
    "category": "craft",
    "defaultScore": "wits",
    "jobM": {"EN": "cook", "FR": "cuisinier"},
    "jobF": {"EN": "cook", "FR": "cuisinière"}
  },
  "alchemy": {
    "type": "skill",
    "name": {"EN": "alchemy", "FR": "alchimie"},
    "description": {
      "EN": "Quicker brewing, and potions that last longer.",
      "FR": "Des potions plus vite prêtes, et qui durent plus longtemps."
    },
    "category": "craft",
    "defaultScore": "wits",
    "job": {"EN": "alchemist", "FR": "alchimiste"}
  },
  "melee": {
    "type": "skill",
    "name": {"EN": "melee", "FR": "mêlée"},
    "description": {
      "EN": "Harder blows with clubs, blades and polearms.",
      "FR": "Des coups plus forts au gourdin, à la lame et à la hallebarde."
    },
    "category": "proficiency",
    "defaultScore": "strength",
    "jobM": {"EN": "brawler", "FR": "bagarreur"},
    "jobF": {"EN": "brawler", "FR": "bagarreuse"}
  },
  "archery": {
    "type": "skill",
    "name": {"EN": "archery", "FR": "archerie"},
    "description": {
      "EN": "Harder shots with bows, crossbows and boomerangs.",
      "FR": "Des tirs plus forts à l'arc, à l'arbalète et au boomerang."
    },
    "category": "proficiency",
    "defaultScore": "agility",
    "jobM": {"EN": "archer", "FR": "archer"},
    "jobF": {"EN": "archer", "FR": "archère"}
  },
  "gunnery": {
    "type": "skill",
    "name": {"EN": "gunnery", "FR": "artillerie"},
    "description": {
      "EN": "Harder shots with anything that goes bang.",
      "FR": "Des tirs plus forts avec tout ce qui fait boum."
    },
    "category": "proficiency",
    "defaultScore": "agility",
    "jobM": {"EN": "gunner", "FR": "canonnier"},
    "jobF": {"EN": "gunner", "FR": "canonnière"}
  },
  "sorcery": {
    "type": "skill",
    "name": {"EN": "sorcery", "FR": "sorcellerie"},
    "description": {"EN": "Stronger spells and summons.", "FR": "Des sorts et des invocations plus puissants."},
    "category": "proficiency",
    "defaultScore": "wits",
    "jobM": {"EN": "wizard", "FR": "sorcier"},
    "jobF": {"EN": "witch", "FR": "sorcière"}
  },
  "armoury": {
    "type": "skill",
    "name": {"EN": "armour use", "FR": "port d'armure"},
    "description": {
      "EN": "More defence from armour and shields.",
      "FR": "Plus de défense grâce aux armures et aux boucliers."
    },
    "category": "proficiency",
    "defaultScore": "strength",
    "jobM": {"EN": "guardian", "FR": "gardien"},
    "jobF": {"EN": "guardian", "FR": "gardienne"}
  },
  "carrying": {
    "type": "skill",
    "name": {"EN": "carrying", "FR": "portage"},
    "description": {"EN": "Deeper pockets for resources.", "FR": "Des poches plus profondes pour les ressources."},
    "defaultScore": "strength"
  }
}
