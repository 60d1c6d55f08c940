{
  "sprout": {
    "type": "prebuild",
    "name": {"EN": "sprout", "FR": "pousse"},
    "picture": {"file": "sprout.png"},
    "width": 24,
    "height": 24
  },
  "dig": {
    "type": "prebuild",
    "name": {"EN": "dig", "FR": "fouille"},
    "picture": {"file": "dig.png"},
    "width": 32,
    "height": 24
  },
  "hay_bed": {
    "type": "prebuild",
    "name": {"EN": "hay bed", "FR": "litière"},
    "picture": {"file": "hay_bed.png"},
    "width": 28,
    "height": 20
  }
}
