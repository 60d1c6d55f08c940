{
  "hit": {
    "type": "effect",
    "picture": {"file": "hit.png"},
    "frames": 4,
    "width": 16,
    "height": 16,
    "sound": "hit.mp3"
  },
  "slash": {
    "type": "effect",
    "picture": {"file": "slash.png"},
    "frames": 4,
    "width": 20,
    "height": 20,
    "sound": "slash.mp3"
  },
  "sting": {
    "type": "effect",
    "picture": {"file": "sting.png"},
    "frames": 4,
    "width": 12,
    "height": 12,
    "sound": "sting.mp3"
  },
  "thwack": {
    "type": "effect",
    "picture": {"file": "sting.png"},
    "frames": 4,
    "width": 12,
    "height": 12,
    "sound": "thwack.mp3"
  },
  "shot": {
    "type": "effect",
    "picture": {"file": "sting.png"},
    "frames": 4,
    "width": 12,
    "height": 12,
    "sound": "shot.mp3"
  },
  "clonk": {
    "type": "effect",
    "picture": {"file": "hit.png"},
    "frames": 4,
    "width": 16,
    "height": 16,
    "sound": "clonk.mp3"
  },
  "clack": {
    "type": "effect",
    "picture": {"file": "hit.png"},
    "frames": 4,
    "width": 12,
    "height": 12,
    "sound": "clack.mp3"
  },
  "blast": {
    "type": "effect",
    "picture": {"file": "blast.png"},
    "frames": 6,
    "width": 32,
    "height": 32,
    "sound": "blast.mp3"
  },
  "firework": {
    "type": "effect",
    "picture": {"file": "firework.png"},
    "frames": 6,
    "width": 32,
    "height": 32,
    "sound": "firework.mp3"
  },
  "frost": {
    "type": "effect",
    "picture": {"file": "frost.png"},
    "frames": 5,
    "width": 20,
    "height": 20,
    "sound": "frost.mp3"
  },
  "splat": {
    "type": "effect",
    "picture": {"file": "splat.png"},
    "frames": 5,
    "width": 20,
    "height": 20,
    "sound": "splat.mp3"
  },
  "zap": {
    "type": "effect",
    "picture": {"file": "zap.png"},
    "frames": 4,
    "width": 16,
    "height": 16,
    "sound": "zap.mp3"
  },
  "lightning": {
    "type": "effect",
    "picture": {"file": "lightning.png"},
    "frames": 4,
    "width": 64,
    "height": 12
  },
  "heal": {
    "type": "effect",
    "picture": {"file": "heal.png"},
    "frames": 6,
    "width": 20,
    "height": 20,
    "sound": "heal.mp3"
  },
  "revive": {
    "type": "effect",
    "picture": {"file": "revive.png"},
    "frames": 8,
    "width": 32,
    "height": 48,
    "sound": "revive.mp3"
  },
  "sparkle": {
    "type": "effect",
    "picture": {"file": "sparkle.png"},
    "frames": 5,
    "width": 16,
    "height": 16,
    "sound": "sparkle.mp3"
  },
  "puff": {
    "type": "effect",
    "picture": {"file": "puff.png"},
    "frames": 6,
    "width": 24,
    "height": 24,
    "sound": "puff.mp3"
  },
  "bones": {
    "type": "effect",
    "picture": {"file": "bones.png"},
    "frames": 6,
    "width": 24,
    "height": 24,
    "sound": "bones.mp3"
  },
  "collapse": {
    "type": "effect",
    "picture": {"file": "collapse.png"},
    "frames": 7,
    "width": 48,
    "height": 48,
    "sound": "collapse.mp3"
  },
  "muzzle": {
    "type": "effect",
    "picture": {"file": "muzzle.png"},
    "frames": 3,
    "width": 20,
    "height": 16,
    "sound": "muzzle.mp3"
  },
  "smoke": {
    "type": "effect",
    "picture": {"file": "smoke.png"},
    "frames": 4,
    "width": 8,
    "height": 8
  },
  "gulp": {
    "type": "effect",
    "picture": {"file": "gulp.png"},
    "frames": 4,
    "width": 12,
    "height": 12,
    "sound": "gulp.mp3"
  }
}
