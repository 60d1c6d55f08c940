{
  "carcass": {
    "type": "landRessource",
    "no": 11,
    "name": {"EN": "game", "FR": "gibier"},
    "description": {"EN": "Gives meat.", "FR": "Donne de la viande."},
    "picture": {"file": "carcass.png"},
    "width": 32,
    "height": 24,
    "quantity": 10,
    "produce": [
      {
        "gainRessource": {"meat": 1},
        "time": 0.6,
        "bonusSkill": "cooking",
        "quantity": -1,
        "repeat": true,
        "anim": "shake",
        "sound": "chop_sound",
        "xpSkill": {"cooking": 1},
        "xpSecondaryCharacteristic": {"wits": 0.5}
      }
    ]
  }
}
