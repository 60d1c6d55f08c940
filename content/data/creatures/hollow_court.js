{
  "skeleton": {
    "type": "monster",
    "name": {"EN": "skeleton", "FR": "squelette"},
    "description": {
      "EN": "A footman of the Hollow Court, unpaid for centuries.",
      "FR": "Un valet de la Cour creuse, sans gages depuis des siècles."
    },
    "pluralName": {"EN": "skeletons", "FR": "squelettes"},
    "picture": {"file": "skeleton.png"},
    "width": 32,
    "height": 48,
    "rate": 8,
    "health": 70,
    "defense": 130,
    "speed": 4.8,
    "attack": 110,
    "attackTime": 0.9,
    "attackEffect": "slash",
    "death": {"effect": {"name": "bones"}}
  },
  "bone_archer": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "bone archer", "FR": "archer d'os"},
    "description": {"EN": "No eyes, and still a good shot.", "FR": "Pas d'yeux, et pourtant il vise juste."},
    "pluralName": {"EN": "bone archers", "FR": "archers d'os"},
    "picture": {"file": "bone_archer.png"},
    "width": 32,
    "height": 48,
    "rate": 12,
    "health": 130,
    "defense": 130,
    "speed": 4.5,
    "attack": 220,
    "attackTime": 1.4,
    "attackEffect": "sting",
    "range": 230,
    "missile": "arrow",
    "attackDY": -26,
    "death": {"effect": {"name": "bones"}}
  },
  "ghost": {
    "type": "monster",
    "age": "powder_age",
    "name": {"EN": "court ghost", "FR": "spectre de cour"},
    "description": {
      "EN": "Floats in, and its cold touch slows you.",
      "FR": "Arrive en flottant, et sa main glacée vous ralentit."
    },
    "pluralName": {"EN": "court ghosts", "FR": "spectres de cour"},
    "picture": {"file": "ghost.png"},
    "width": 36,
    "height": 48,
    "rate": 16,
    "health": 200,
    "defense": 220,
    "speed": 6,
    "attack": 200,
    "attackTime": 1,
    "attackEffect": "frost",
    "flying": true,
    "attacks": [
      {"attack": 200, "attackTime": 2, "attackEffect": "frost", "special": {"penality": {"id": "slowdown", "time": 2}}}
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "hollow_knight": {
    "type": "monster",
    "age": "powder_age",
    "name": {"EN": "hollow knight", "FR": "chevalier creux"},
    "description": {
      "EN": "All armour and nobody home. Bring something heavy.",
      "FR": "Une armure sans personne dedans. Prévoyez quelque chose de lourd."
    },
    "pluralName": {"EN": "hollow knights", "FR": "chevaliers creux"},
    "picture": {"file": "hollow_knight.png"},
    "width": 40,
    "height": 56,
    "rate": 18,
    "health": 420,
    "defense": 240,
    "speed": 4,
    "attack": 460,
    "attackTime": 1.2,
    "attackEffect": "slash",
    "kill": {"effect": {"name": "bones"}},
    "death": {"effect": {"name": "bones"}}
  },
  "bone_colossus": {
    "type": "monster",
    "age": "powder_age",
    "name": {"EN": "bone colossus", "FR": "colosse d'os"},
    "description": {
      "EN": "A whole graveyard, standing up together.",
      "FR": "Tout un cimetière qui s'est levé d'un bloc."
    },
    "pluralName": {"EN": "bone colossi", "FR": "colosses d'os"},
    "picture": {"file": "bone_colossus.png"},
    "width": 88,
    "height": 104,
    "rate": 4,
    "health": 2600,
    "defense": 200,
    "speed": 3,
    "attack": 1200,
    "attackTime": 1.8,
    "attackEffect": "hit",
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "bones", "scale": 2}}
  },
  "gargoyle": {
    "type": "monster",
    "age": "star_age",
    "name": {"EN": "gargoyle", "FR": "gargouille"},
    "description": {"EN": "A flying gutter that spits fire.", "FR": "Une gouttière volante qui crache du feu."},
    "pluralName": {"EN": "gargoyles", "FR": "gargouilles"},
    "picture": {"file": "gargoyle.png"},
    "width": 52,
    "height": 48,
    "rate": 40,
    "health": 600,
    "defense": 260,
    "speed": 6,
    "attack": 780,
    "attackTime": 1.4,
    "attackEffect": "blast",
    "flying": true,
    "range": 190,
    "missile": "fireball",
    "attackDY": -26,
    "death": {"effect": {"name": "collapse"}}
  },
  "night_wyrm": {
    "type": "monster",
    "age": "star_age",
    "name": {"EN": "night wyrm", "FR": "guivre nocturne"},
    "description": {
      "EN": "A piece of midnight with teeth. Its stars never miss.",
      "FR": "Un morceau de minuit avec des dents. Ses étoiles ne ratent jamais."
    },
    "pluralName": {"EN": "night wyrms", "FR": "guivres nocturnes"},
    "picture": {"file": "night_wyrm.png"},
    "width": 112,
    "height": 96,
    "rate": 8,
    "health": 4200,
    "defense": 240,
    "speed": 4.5,
    "attack": 1100,
    "attackTime": 1.5,
    "attackEffect": "slash",
    "flying": true,
    "attacks": [
      {
        "attack": 480,
        "attackTime": 2,
        "range": 260,
        "missile": "star",
        "attackDY": -50,
        "special": {"selfGuided": 0.35, "angle": -0.9}
      },
      {
        "attack": 480,
        "attackTime": 2,
        "range": 260,
        "missile": "star",
        "attackDY": -50,
        "attackDelay": 0.4,
        "special": {"selfGuided": 0.35, "angle": 0.9}
      }
    ],
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "sparkle", "scale": 2}}
  },
  "count_ossian": {
    "type": "monster",
    "age": "star_age",
    "name": {"EN": "Count Ossian", "FR": "comte Ossian"},
    "description": {
      "EN": "Has not slept for three hundred years, and sees no reason why you should.",
      "FR": "Il n'a pas dormi depuis trois cents ans, et ne voit pas pourquoi vous le pourriez."
    },
    "pluralName": {"EN": "Counts Ossian", "FR": "comtes Ossian"},
    "picture": {"file": "count.png"},
    "width": 48,
    "height": 64,
    "health": 4000,
    "defense": 260,
    "speed": 4,
    "attack": 800,
    "attackTime": 1.2,
    "attackEffect": "hit",
    "attacks": [
      {
        "attack": 400,
        "attackTime": 2,
        "range": 240,
        "missile": "frost_shard",
        "attackDY": -36,
        "special": {"selfGuided": 0.3, "penality": {"id": "slowdown", "time": 2}}
      }
    ],
    "kill": {"effect": {"name": "bones", "scale": 1.5}},
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "bones", "scale": 2}}
  }
}
