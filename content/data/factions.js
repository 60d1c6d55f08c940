{
  "townsfolk": {
    "type": "faction",
    "no": 0,
    "name": {"EN": "Bellwickers", "FR": "Clochemontois"},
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
    "name": {"EN": "Hollow Court", "FR": "Cour creuse"},
    "dungeon": "crypt"
  }
}
