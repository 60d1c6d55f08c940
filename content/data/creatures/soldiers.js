{
  "spearman": {
    "type": "monster",
    "name": {"EN": "spearman", "FR": "lancier"},
    "description": {"EN": "Holds the line for a hot meal.", "FR": "Tient la ligne contre un repas chaud."},
    "pluralName": {"EN": "spearmen", "FR": "lanciers"},
    "picture": {"file": "spearman.png"},
    "width": 32,
    "height": 48,
    "health": 220,
    "defense": 130,
    "speed": 5,
    "attack": 150,
    "attackTime": 1.1,
    "attackEffect": "slash",
    "range": 20,
    "created": {"move": {"y": 72, "randomX": 128, "randomY": 48}},
    "produce": [
      {
        "workshop": "training_camp",
        "createCharacter": {"spearman": 3},
        "costRessource": {"wood": 15, "meat": 6},
        "time": 5,
        "sound": "drum_sound"
      }
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "archer": {
    "type": "monster",
    "name": {"EN": "archer", "FR": "archer"},
    "description": {"EN": "Shoots from a sensible distance.", "FR": "Tire à distance raisonnable."},
    "pluralName": {"EN": "archers", "FR": "archers"},
    "picture": {"file": "archer.png"},
    "width": 32,
    "height": 48,
    "health": 130,
    "defense": 100,
    "speed": 5,
    "attack": 120,
    "attackTime": 1.3,
    "attackEffect": "sting",
    "range": 200,
    "missile": "arrow",
    "attackDY": -24,
    "created": {"move": {"y": 72, "randomX": 128, "randomY": 48}},
    "produce": [
      {
        "workshop": "training_camp",
        "createCharacter": {"archer": 3},
        "costRessource": {"wood": 18, "wool": 9},
        "time": 5,
        "sound": "drum_sound"
      }
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "knight": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "knight", "FR": "chevalier"},
    "description": {"EN": "A wall with a sword.", "FR": "Un mur avec une épée."},
    "pluralName": {"EN": "knights", "FR": "chevaliers"},
    "picture": {"file": "knight.png"},
    "width": 36,
    "height": 52,
    "health": 420,
    "defense": 220,
    "speed": 4.5,
    "attack": 240,
    "attackTime": 1,
    "attackEffect": "slash",
    "created": {"move": {"y": 72, "randomX": 128, "randomY": 48}},
    "produce": [
      {
        "workshop": "garrison",
        "createCharacter": {"knight": 3},
        "costRessource": {"iron": 18, "meat": 7},
        "time": 5,
        "sound": "drum_sound"
      }
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "musketeer": {
    "type": "monster",
    "age": "powder_age",
    "name": {"EN": "musketeer", "FR": "mousquetaire"},
    "description": {
      "EN": "Hits hard from afar, and has a rapier for emergencies.",
      "FR": "Frappe fort de loin, et garde une rapière pour les urgences."
    },
    "pluralName": {"EN": "musketeers", "FR": "mousquetaires"},
    "picture": {"file": "musketeer.png"},
    "width": 32,
    "height": 52,
    "health": 280,
    "defense": 170,
    "speed": 5,
    "attack": 520,
    "attackTime": 2,
    "attackEffect": "sting",
    "range": 260,
    "missile": "bullet",
    "attackDY": -26,
    "attacks": [{"attack": 180, "attackTime": 1, "attackEffect": "slash"}],
    "created": {"move": {"y": 72, "randomX": 128, "randomY": 48}},
    "produce": [
      {
        "workshop": "garrison",
        "createCharacter": {"musketeer": 3},
        "costRessource": {"iron": 12, "powder": 12, "wool": 9},
        "time": 5,
        "sound": "drum_sound"
      }
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "balloonist": {
    "type": "monster",
    "age": "star_age",
    "name": {"EN": "balloonist", "FR": "aérostier"},
    "description": {
      "EN": "Drifts over anything and fires homing rockets.",
      "FR": "Survole tout et tire des fusées à tête chercheuse."
    },
    "pluralName": {"EN": "balloonists", "FR": "aérostiers"},
    "picture": {"file": "balloonist.png"},
    "width": 44,
    "height": 72,
    "health": 420,
    "defense": 220,
    "speed": 5.5,
    "attack": 150,
    "attackTime": 1.5,
    "attackEffect": "hit",
    "flying": true,
    "attacks": [
      {
        "attack": 800,
        "attackTime": 2,
        "range": 300,
        "missile": "rocket",
        "attackDY": -20,
        "special": {"selfGuided": 0.35, "endingAnim": "firework"}
      }
    ],
    "created": {"move": {"y": 72, "randomX": 128, "randomY": 48}},
    "produce": [
      {
        "workshop": "garrison",
        "createCharacter": {"balloonist": 2},
        "costRessource": {"wool": 22, "powder": 15, "crystal": 9},
        "time": 5,
        "sound": "drum_sound"
      }
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "wolf": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "wolf", "FR": "loup"},
    "description": {
      "EN": "Comes when whistled for. A very good boy.",
      "FR": "Accourt quand on le siffle. Un très bon toutou."
    },
    "pluralName": {"EN": "wolves", "FR": "loups"},
    "picture": {"file": "wolf.png"},
    "width": 44,
    "height": 32,
    "health": 130,
    "defense": 130,
    "speed": 7.5,
    "attack": 130,
    "attackTime": 0.7,
    "attackEffect": "slash",
    "death": {"effect": {"name": "puff"}}
  },
  "fairy": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "fairy", "FR": "fée"},
    "description": {
      "EN": "Heals the wounded until her dust runs out.",
      "FR": "Soigne les blessés jusqu'à épuisement de sa poudre."
    },
    "pluralName": {"EN": "fairies", "FR": "fées"},
    "picture": {"file": "fairy.png"},
    "width": 24,
    "height": 32,
    "health": 60,
    "defense": 200,
    "speed": 7,
    "attack": 40,
    "attackTime": 1.5,
    "attackEffect": "sparkle",
    "ai": "healer",
    "flying": true,
    "range": 64,
    "healingEffect": "heal",
    "death": {"effect": {"name": "sparkle"}}
  },
  "spark": {
    "type": "monster",
    "age": "star_age",
    "name": {"EN": "spark", "FR": "étincelle"},
    "description": {
      "EN": "A scrap of sun that bursts on the nearest foe.",
      "FR": "Un bout de soleil qui éclate sur l'ennemi le plus proche."
    },
    "pluralName": {"EN": "sparks", "FR": "étincelles"},
    "picture": {"file": "spark.png"},
    "width": 24,
    "height": 24,
    "health": 30,
    "defense": 200,
    "speed": 8,
    "attack": 700,
    "attackTime": 1,
    "attackEffect": "blast",
    "flying": true,
    "kamikaze": true,
    "death": {"effect": {"name": "puff"}}
  }
}
