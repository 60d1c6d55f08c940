{
  "townsfolk": {
    "type": "faction",
    "no": 0,
    "name": {"EN": "Bellwickers", "FR": "Clochemont"},
    "playableCharacters": true
  },
  "grumbles": {
    "type": "faction",
    "no": 1,
    "name": {"EN": "Grumbles", "FR": "Grognons"},
    "dungeon": "grumble_den"
  },
  "hollow_court": {
    "type": "faction",
    "no": 2,
    "name": {"EN": "Hollowfolk", "FR": "Gens creux"},
    "dungeon": "crypt"
  }
}
