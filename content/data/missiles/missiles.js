{
  "arrow": {
    "type": "missile",
    "picture": {"file": "arrow.png"},
    "width": 28,
    "height": 8,
    "speed": 30,
    "attackEffect": "sting"
  },
  "bolt": {
    "type": "missile",
    "picture": {"file": "bolt.png"},
    "width": 28,
    "height": 8,
    "visualWidth": 24,
    "speed": 34,
    "attackEffect": "thwack"
  },
  "boomerang": {
    "type": "missile",
    "picture": {"file": "boomerang.png"},
    "width": 28,
    "height": 28,
    "speed": 20,
    "attackEffect": "clonk",
    "rotate": 0.35,
    "noOrientation": true
  },
  "bullet": {
    "type": "missile",
    "picture": {"file": "bullet.png"},
    "width": 28,
    "height": 8,
    "visualWidth": 12,
    "speed": 34,
    "attackEffect": "shot"
  },
  "pebble": {
    "type": "missile",
    "picture": {"file": "pebble.png"},
    "width": 28,
    "height": 12,
    "visualWidth": 12,
    "speed": 22,
    "attackEffect": "clack",
    "noOrientation": true
  },
  "cannonball": {
    "type": "missile",
    "picture": {"file": "cannonball.png"},
    "width": 28,
    "height": 16,
    "visualWidth": 16,
    "speed": 30,
    "attackEffect": "blast",
    "moveEffect": "smoke"
  },
  "boulder": {
    "type": "missile",
    "picture": {"file": "boulder.png"},
    "width": 28,
    "height": 28,
    "speed": 20,
    "attackEffect": "collapse",
    "rotate": 0.12,
    "noOrientation": true
  },
  "frost_shard": {
    "type": "missile",
    "picture": {"file": "frost_shard.png"},
    "width": 28,
    "height": 12,
    "visualWidth": 24,
    "speed": 26,
    "attackEffect": "frost"
  },
  "hex": {
    "type": "missile",
    "picture": {"file": "hex.png"},
    "width": 28,
    "height": 20,
    "visualWidth": 20,
    "speed": 18,
    "attackEffect": "splat"
  },
  "rocket": {
    "type": "missile",
    "picture": {"file": "rocket.png"},
    "width": 28,
    "height": 16,
    "visualWidth": 32,
    "speed": 22,
    "attackEffect": "firework",
    "frames": 4,
    "moveEffect": "smoke"
  },
  "star": {
    "type": "missile",
    "picture": {"file": "star.png"},
    "width": 28,
    "height": 20,
    "visualWidth": 20,
    "speed": 20,
    "attackEffect": "sparkle",
    "frames": 4
  },
  "fireball": {
    "type": "missile",
    "picture": {"file": "fireball.png"},
    "width": 28,
    "height": 20,
    "speed": 22,
    "attackEffect": "blast",
    "frames": 4
  }
}
