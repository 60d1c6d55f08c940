{
  "site_small": {
    "type": "prebuild",
    "name": {"EN": "building site", "FR": "chantier"},
    "description": {
      "EN": "Bring its materials and lend a hand.",
      "FR": "Apportez les matériaux et donnez un coup de main."
    },
    "picture": {"file": "site_small.png"},
    "width": 56,
    "height": 40,
    "visualWidth": 64,
    "visualHeight": 64,
    "steps": 4,
    "defense": 100,
    "death": {"effect": {"name": "puff"}}
  },
  "site_large": {
    "type": "prebuild",
    "name": {"EN": "building site", "FR": "chantier"},
    "description": {
      "EN": "Bring its materials and lend a hand.",
      "FR": "Apportez les matériaux et donnez un coup de main."
    },
    "picture": {"file": "site_large.png"},
    "width": 72,
    "height": 48,
    "visualWidth": 80,
    "visualHeight": 80,
    "steps": 4,
    "defense": 100,
    "death": {"effect": {"name": "puff"}}
  },
  "site_wall": {
    "type": "prebuild",
    "name": {"EN": "palisade site", "FR": "chantier de palissade"},
    "description": {
      "EN": "Bring its materials and lend a hand.",
      "FR": "Apportez les matériaux et donnez un coup de main."
    },
    "picture": {"file": "site_wall.png"},
    "width": 30,
    "height": 30,
    "visualWidth": 32,
    "visualHeight": 40,
    "steps": 2,
    "defense": 100,
    "death": {"effect": {"name": "puff"}}
  }
}
