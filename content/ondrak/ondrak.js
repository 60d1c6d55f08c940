{
  "ondrak": {
    "type": "faction",
    "no": 3,
    "name": {"EN": "Ondrak", "FR": "Ondrak"},
    "dungeon": "ember_nest"
  },
  "ember_nest": {
    "type": "dungeon",
    "name": {"EN": "ember nest", "FR": "nid de braises"},
    "description": {
      "EN": "The Ondrak hatch here, hot and hungry.",
      "FR": "Les Ondrak y éclosent, brûlants et affamés."
    },
    "picture": {"file": "ember_nest.png"},
    "width": 116,
    "height": 80,
    "visualWidth": 128,
    "visualHeight": 112,
    "health": 4000,
    "defense": 140,
    "attack": 240,
    "attackTime": 1.5,
    "range": 220,
    "missile": "fireball",
    "attackDY": -90,
    "regeneration": 4,
    "timeRegeneration": 2,
    "spawn": {
      "interval": 60,
      "monsters": ["ember_newt", "cinder_moth", "ondrak_drake"],
      "baseNumber": 1,
      "coefPopulation": 0.25
    },
    "build": {"buildable": false, "costRessource": {"wood": 50, "stone": 50}},
    "repair": {
      "health": 100,
      "time": 0.6,
      "costPrimaryCharacteristic": {"stamina": 1},
      "bonusSkill": "building",
      "sound": "hammer_sound",
      "xpSkill": {"building": 1},
      "xpSecondaryCharacteristic": {"strength": 0.5}
    },
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "collapse", "scale": 2}}
  },
  "ember_newt": {
    "type": "monster",
    "name": {"EN": "ember newt", "FR": "triton de braise"},
    "description": {"EN": "Quick with a spear, and warm to the touch.", "FR": "Vif à la lance, et tiède au toucher."},
    "pluralName": {"EN": "ember newts", "FR": "tritons de braise"},
    "picture": {"file": "ember_newt.png"},
    "width": 36,
    "height": 36,
    "rate": 4,
    "health": 80,
    "defense": 110,
    "speed": 5.5,
    "attack": 110,
    "attackTime": 0.9,
    "attackEffect": "slash",
    "range": 20,
    "death": {"effect": {"name": "puff"}}
  },
  "cinder_moth": {
    "type": "monster",
    "age": "iron_age",
    "name": {"EN": "cinder moth", "FR": "phalène de cendre"},
    "description": {
      "EN": "Drawn to lamps, roofs and you. Explodes on arrival.",
      "FR": "Attirée par les lampes, les toits et vous. Explose à l'arrivée."
    },
    "pluralName": {"EN": "cinder moths", "FR": "phalènes de cendre"},
    "picture": {"file": "cinder_moth.png"},
    "width": 36,
    "height": 32,
    "rate": 3,
    "health": 55,
    "defense": 100,
    "speed": 7.5,
    "attack": 950,
    "attackTime": 1,
    "attackEffect": "blast",
    "flying": true,
    "kamikaze": true,
    "death": {"effect": {"name": "puff"}}
  },
  "ondrak_drake": {
    "type": "monster",
    "age": "powder_age",
    "name": {"EN": "Ondrak drake", "FR": "drac ondrak"},
    "description": {"EN": "Too heavy to fly, and bitter about it.", "FR": "Trop lourd pour voler, et il le vit mal."},
    "pluralName": {"EN": "Ondrak drakes", "FR": "dracs ondrak"},
    "picture": {"file": "ondrak_drake.png"},
    "width": 88,
    "height": 72,
    "rate": 1,
    "health": 2000,
    "defense": 200,
    "speed": 3.6,
    "attack": 700,
    "attackTime": 1.5,
    "attackEffect": "slash",
    "attacks": [
      {
        "attack": 600,
        "attackTime": 2.5,
        "range": 200,
        "missile": "fireball",
        "attackDY": -36,
        "special": {"pierce": true}
      }
    ],
    "death": {"build": {"name": "old_chest", "quantity": 1}, "effect": {"name": "blast", "scale": 2}}
  }
}
