{
  "chop_sound": {
    "type": "sound",
    "files": ["chop1.mp3", "chop2.mp3"]
  },
  "mine_sound": {
    "type": "sound",
    "files": ["mine1.mp3", "mine2.mp3"]
  },
  "hammer_sound": {
    "type": "sound",
    "files": ["hammer1.mp3", "hammer2.mp3"]
  },
  "anvil_sound": {
    "type": "sound",
    "files": ["anvil1.mp3", "anvil2.mp3"]
  },
  "rustle_sound": {
    "type": "sound",
    "files": ["rustle1.mp3", "rustle2.mp3"]
  },
  "saw_sound": {
    "type": "sound",
    "files": ["saw1.mp3"]
  },
  "snip_sound": {
    "type": "sound",
    "files": ["snip1.mp3"]
  },
  "bubble_sound": {
    "type": "sound",
    "files": ["bubble1.mp3"]
  },
  "grind_sound": {
    "type": "sound",
    "files": ["grind1.mp3"]
  },
  "coins_sound": {
    "type": "sound",
    "files": ["coins1.mp3"]
  },
  "drum_sound": {
    "type": "sound",
    "files": ["drum1.mp3"]
  }
}
