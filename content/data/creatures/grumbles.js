{
  "grumble": {
    "type": "monster",
    "name": {"EN": "grumble", "FR": "grognon"},
    "description": {
      "EN": "Woken far too early, and it has a club.",
      "FR": "Réveillé bien trop tôt, et il a un gourdin."
    },
    "pluralName": {"EN": "grumbles", "FR": "grognons"},
    "picture": {"file": "grumble.png"},
    "width": 40,
    "height": 48,
    "rate": 12,
    "health": 110,
    "defense": 100,
    "speed": 4,
    "attack": 140,
    "attackTime": 1.2,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}}
  },
  "grumble_chief": {
    "type": "monster",
    "name": {"EN": "grumble chief", "FR": "chef grognon"},
    "description": {
      "EN": "The loudest complainer gets to lead.",
      "FR": "C'est celui qui râle le plus fort qui commande."
    },
    "pluralName": {"EN": "grumble chiefs", "FR": "chefs grognons"},
    "picture": {"file": "grumble_chief.png"},
    "width": 48,
    "height": 64,
    "health": 320,
    "defense": 110,
    "speed": 4,
    "attack": 180,
    "attackTime": 1.2,
    "attackEffect": "hit",
    "changeBestiary": "grumble",
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "puff", "scale": 2}}
  },
  "pebble_imp": {
    "type": "monster",
    "name": {"EN": "pebble imp", "FR": "lance-caillou"},
    "description": {"EN": "Throws stones, then blames its brother.", "FR": "Jette des pierres, puis accuse son frère."},
    "pluralName": {"EN": "pebble imps", "FR": "lance-cailloux"},
    "picture": {"file": "pebble_imp.png"},
    "width": 28,
    "height": 36,
    "rate": 7,
    "health": 55,
    "defense": 90,
    "speed": 5,
    "attack": 90,
    "attackTime": 1.5,
    "attackEffect": "hit",
    "range": 170,
    "missile": "pebble",
    "attackDY": -20,
    "death": {"effect": {"name": "puff"}}
  },
  "bat": {
    "type": "monster",
    "name": {"EN": "cross bat", "FR": "chauve-souris grincheuse"},
    "description": {
      "EN": "Fast, frail, and no river slows it.",
      "FR": "Rapide, fragile, et aucune rivière ne la ralentit."
    },
    "pluralName": {"EN": "cross bats", "FR": "chauves-souris grincheuses"},
    "picture": {"file": "bat.png"},
    "width": 36,
    "height": 28,
    "rate": 6,
    "health": 40,
    "defense": 90,
    "speed": 7.5,
    "attack": 70,
    "attackTime": 0.7,
    "attackEffect": "slash",
    "flying": true,
    "death": {"effect": {"name": "puff"}}
  },
  "mossback": {
    "type": "monster",
    "name": {"EN": "mossback", "FR": "dos-moussu"},
    "description": {
      "EN": "Slept so long that a tree grew on him. Keep your distance.",
      "FR": "Il a dormi si longtemps qu'un arbre lui a poussé dessus. Gardez vos distances."
    },
    "pluralName": {"EN": "mossbacks", "FR": "dos-moussus"},
    "picture": {"file": "mossback.png"},
    "width": 72,
    "height": 80,
    "rate": 1,
    "health": 700,
    "defense": 120,
    "speed": 3,
    "attack": 380,
    "attackTime": 2,
    "attackEffect": "hit",
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "puff", "scale": 2}}
  },
  "puffball": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "puffball", "FR": "vesse-de-loup"},
    "description": {"EN": "Runs up and bursts. Shoot it first.", "FR": "Accourt et explose. Abattez-la en premier."},
    "pluralName": {"EN": "puffballs", "FR": "vesses-de-loup"},
    "picture": {"file": "puffball.png"},
    "width": 28,
    "height": 28,
    "rate": 9,
    "health": 70,
    "defense": 100,
    "speed": 7,
    "attack": 1100,
    "attackTime": 1,
    "attackEffect": "splat",
    "kamikaze": true,
    "death": {"effect": {"name": "splat", "scale": 2}}
  },
  "bog_witch": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "bog witch", "FR": "sorcière des tourbières"},
    "description": {"EN": "Her soup sticks to your boots.", "FR": "Sa soupe colle aux bottes."},
    "pluralName": {"EN": "bog witches", "FR": "sorcières des tourbières"},
    "picture": {"file": "bog_witch.png"},
    "width": 36,
    "height": 52,
    "rate": 9,
    "health": 170,
    "defense": 120,
    "speed": 4,
    "attack": 120,
    "attackTime": 1.5,
    "attackEffect": "hit",
    "attacks": [
      {
        "attack": 240,
        "attackTime": 2,
        "range": 200,
        "missile": "hex",
        "attackDY": -28,
        "special": {"penality": {"id": "slowdown", "time": 2}}
      }
    ],
    "death": {"effect": {"name": "puff"}}
  },
  "thunderbelly": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "thunderbelly", "FR": "ventre-tonnerre"},
    "description": {
      "EN": "An ogre who missed breakfast. He throws the landscape.",
      "FR": "Un ogre privé de petit déjeuner. Il lance le paysage."
    },
    "pluralName": {"EN": "thunderbellies", "FR": "ventres-tonnerre"},
    "picture": {"file": "thunderbelly.png"},
    "width": 80,
    "height": 88,
    "rate": 2,
    "health": 1400,
    "defense": 150,
    "speed": 3.2,
    "attack": 560,
    "attackTime": 1.8,
    "attackEffect": "hit",
    "attacks": [
      {
        "attack": 600,
        "attackTime": 4,
        "range": 220,
        "missile": "boulder",
        "attackDY": -56,
        "special": {"pierce": true}
      }
    ],
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "puff", "scale": 2}}
  }
}
