{
  "deep_water": {
    "type": "ground",
    "no": 0,
    "name": {"EN": "deep water", "FR": "eau profonde"},
    "color": 4559034,
    "picture": {"file": "deep_water.png"},
    "mask": "mask_soft.png",
    "speed": 0.45,
    "buildable": false,
    "translateY": 7,
    "random": [{"file": "decor_ripple.png", "rate": 0.06}]
  },
  "water": {
    "type": "ground",
    "no": 1,
    "name": {"EN": "shallows", "FR": "haut-fond"},
    "color": 5941705,
    "picture": {"file": "water.png"},
    "mask": "mask_soft.png",
    "speed": 0.65,
    "buildable": false,
    "translateY": 5,
    "random": [{"file": "decor_ripple.png", "rate": 0.03}, {"file": "decor_lily.png", "rate": 0.03}]
  },
  "marsh": {
    "type": "ground",
    "no": 2,
    "name": {"EN": "marsh", "FR": "marais"},
    "color": 7049054,
    "picture": {"file": "marsh.png"},
    "mask": "mask_ragged.png",
    "speed": 0.7,
    "buildable": false,
    "translateY": 3,
    "random": [{"file": "decor_reeds.png", "rate": 0.15}, {"file": "decor_lily.png", "rate": 0.02}]
  },
  "sand": {
    "type": "ground",
    "no": 3,
    "name": {"EN": "sand", "FR": "sable"},
    "color": 14732436,
    "picture": {"file": "sand.png"},
    "mask": "mask_soft.png",
    "speed": 0.9,
    "buildable": true,
    "random": [{"file": "decor_shell.png", "rate": 0.02}, {"file": "decor_pebbles.png", "rate": 0.02}]
  },
  "path": {
    "type": "ground",
    "no": 4,
    "name": {"EN": "path", "FR": "chemin"},
    "color": 12886122,
    "picture": {"file": "path.png"},
    "mask": "mask_ragged.png",
    "speed": 1.25,
    "buildable": true,
    "random": [{"file": "decor_pebbles.png", "rate": 0.06}]
  },
  "grass": {
    "type": "ground",
    "no": 5,
    "name": {"EN": "grass", "FR": "herbe"},
    "color": 8367698,
    "picture": {"file": "grass.png"},
    "mask": "mask_ragged.png",
    "speed": 1,
    "buildable": true,
    "random": [
      {"file": "decor_tuft.png", "rate": 0.08},
      {"file": "decor_flowers.png", "rate": 0.025},
      {"file": "decor_poppies.png", "rate": 0.015}
    ]
  },
  "moss": {
    "type": "ground",
    "no": 6,
    "name": {"EN": "moss", "FR": "mousse"},
    "color": 6263879,
    "picture": {"file": "moss.png"},
    "mask": "mask_soft.png",
    "speed": 0.95,
    "buildable": true,
    "random": [{"file": "decor_fern.png", "rate": 0.07}, {"file": "decor_tuft.png", "rate": 0.04}]
  },
  "heath": {
    "type": "ground",
    "no": 7,
    "name": {"EN": "heath", "FR": "lande"},
    "color": 8747668,
    "picture": {"file": "heath.png"},
    "mask": "mask_ragged.png",
    "speed": 0.95,
    "buildable": true,
    "random": [{"file": "decor_heather.png", "rate": 0.08}, {"file": "decor_bones.png", "rate": 0.015}]
  },
  "snow": {
    "type": "ground",
    "no": 8,
    "name": {"EN": "snow", "FR": "neige"},
    "color": 13161178,
    "picture": {"file": "snow.png"},
    "mask": "mask_soft.png",
    "speed": 0.8,
    "buildable": true,
    "random": [{"file": "decor_drift.png", "rate": 0.05}, {"file": "decor_pebbles.png", "rate": 0.01}]
  }
}
