{
  "valefolk_m": {
    "type": "playable",
    "no": 0,
    "name": {"EN": "valefolk", "FR": "valléen"},
    "description": {
      "EN": "Farmers and busybodies, decent at everything and tireless at work.",
      "FR": "Fermiers et curieux de tout, bons en tout et infatigables à l'ouvrage."
    },
    "sex": "M",
    "otherSex": true,
    "width": 32,
    "height": 48,
    "health": 100,
    "stamina": 120,
    "mana": 100,
    "attack": 100,
    "defense": 100,
    "strength": 100,
    "agility": 100,
    "wits": 100,
    "speed": 5,
    "farming": 15,
    "building": 10,
    "cooking": 10,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}},
    "pictures": [
      {
        "body": {
          "name": {"EN": "Skin", "FR": "Peau"},
          "folder": "body_valefolk/",
          "colors": [16505269, 15975066, 14525814, 12155984, 9329208, 6570026]
        }
      },
      {"face": {"name": {"EN": "Face", "FR": "Visage"}, "folder": "face_m/"}},
      {
        "clothes": {
          "name": {"EN": "Clothes", "FR": "Habits"},
          "folder": "clothes/",
          "colors": [
            15719604, 9067062, 7568005, 2842439, 4159684, 12731964, 5938245, 15909198,
            9134015, 15238702, 4570549, 15305141
          ]
        }
      },
      {"armour": {}},
      {
        "beard": {
          "name": {"EN": "Beard", "FR": "Barbe"},
          "folder": "beard/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876]
        }
      },
      {
        "hair": {
          "name": {"EN": "Hair", "FR": "Cheveux"},
          "folder": "hair_m/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876]
        }
      },
      {"helmet": {}},
      {"cape": {}},
      {"shield": {}},
      {"weapon": {}}
    ]
  },
  "valefolk_f": {
    "type": "playable",
    "no": 1,
    "name": {"EN": "valefolk", "FR": "valléenne"},
    "description": {
      "EN": "Farmers and busybodies, decent at everything and tireless at work.",
      "FR": "Fermiers et curieux de tout, bons en tout et infatigables à l'ouvrage."
    },
    "sex": "F",
    "otherSex": true,
    "width": 32,
    "height": 48,
    "health": 100,
    "stamina": 120,
    "mana": 100,
    "attack": 100,
    "defense": 100,
    "strength": 100,
    "agility": 100,
    "wits": 100,
    "speed": 5,
    "farming": 15,
    "building": 10,
    "cooking": 10,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}},
    "pictures": [
      {
        "hair_back": {
          "folder": "hair_back/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876],
          "visible": false
        }
      },
      {
        "body": {
          "name": {"EN": "Skin", "FR": "Peau"},
          "folder": "body_valefolk/",
          "colors": [16505269, 15975066, 14525814, 12155984, 9329208, 6570026]
        }
      },
      {"face": {"name": {"EN": "Face", "FR": "Visage"}, "folder": "face_f/"}},
      {
        "clothes": {
          "name": {"EN": "Clothes", "FR": "Habits"},
          "folder": "clothes/",
          "colors": [
            15719604, 9067062, 7568005, 2842439, 4159684, 12731964, 5938245, 15909198,
            9134015, 15238702, 4570549, 15305141
          ]
        }
      },
      {"armour": {}},
      {
        "hair": {
          "name": {"EN": "Hair", "FR": "Cheveux"},
          "folder": "hair_f/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876],
          "linkShape": "hair_back",
          "linkColor": "hair_back"
        }
      },
      {"helmet": {}},
      {"cape": {}},
      {"shield": {}},
      {"weapon": {}}
    ]
  },
  "burrowkin_m": {
    "type": "playable",
    "no": 2,
    "name": {"EN": "burrowkin", "FR": "taupinois"},
    "description": {
      "EN": "Short, stout and hard to move. They dig for fun and forge for pride.",
      "FR": "Petits, trapus et durs à déloger. Ils creusent par plaisir et forgent par fierté."
    },
    "sex": "M",
    "otherSex": true,
    "width": 32,
    "height": 48,
    "health": 120,
    "stamina": 100,
    "mana": 70,
    "attack": 100,
    "defense": 110,
    "strength": 115,
    "agility": 90,
    "wits": 95,
    "speed": 4.5,
    "mining": 20,
    "smithing": 15,
    "gunnery": 10,
    "armoury": 10,
    "sorcery": -10,
    "scaleX": 1.12,
    "scaleY": 0.88,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}},
    "pictures": [
      {
        "body": {
          "name": {"EN": "Skin", "FR": "Peau"},
          "folder": "body_burrowkin/",
          "colors": [15975066, 14525814, 12155984, 9329208, 6570026, 12102042]
        }
      },
      {"face": {"name": {"EN": "Face", "FR": "Visage"}, "folder": "face_m/"}},
      {
        "clothes": {
          "name": {"EN": "Clothes", "FR": "Habits"},
          "folder": "clothes/",
          "colors": [
            15719604, 9067062, 7568005, 2842439, 4159684, 12731964, 5938245, 15909198,
            9134015, 15238702, 4570549, 15305141
          ]
        }
      },
      {"armour": {}},
      {
        "beard": {
          "name": {"EN": "Beard", "FR": "Barbe"},
          "folder": "beard/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876]
        }
      },
      {
        "hair": {
          "name": {"EN": "Hair", "FR": "Cheveux"},
          "folder": "hair_m/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876]
        }
      },
      {"helmet": {}},
      {"cape": {}},
      {"shield": {}},
      {"weapon": {}}
    ]
  },
  "burrowkin_f": {
    "type": "playable",
    "no": 3,
    "name": {"EN": "burrowkin", "FR": "taupinoise"},
    "description": {
      "EN": "Short, stout and hard to move. They dig for fun and forge for pride.",
      "FR": "Petits, trapus et durs à déloger. Ils creusent par plaisir et forgent par fierté."
    },
    "sex": "F",
    "otherSex": true,
    "width": 32,
    "height": 48,
    "health": 120,
    "stamina": 100,
    "mana": 70,
    "attack": 100,
    "defense": 110,
    "strength": 115,
    "agility": 90,
    "wits": 95,
    "speed": 4.5,
    "mining": 20,
    "smithing": 15,
    "gunnery": 10,
    "armoury": 10,
    "sorcery": -10,
    "scaleX": 1.12,
    "scaleY": 0.88,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}},
    "pictures": [
      {
        "hair_back": {
          "folder": "hair_back/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876],
          "visible": false
        }
      },
      {
        "body": {
          "name": {"EN": "Skin", "FR": "Peau"},
          "folder": "body_burrowkin/",
          "colors": [15975066, 14525814, 12155984, 9329208, 6570026, 12102042]
        }
      },
      {"face": {"name": {"EN": "Face", "FR": "Visage"}, "folder": "face_f/"}},
      {
        "clothes": {
          "name": {"EN": "Clothes", "FR": "Habits"},
          "folder": "clothes/",
          "colors": [
            15719604, 9067062, 7568005, 2842439, 4159684, 12731964, 5938245, 15909198,
            9134015, 15238702, 4570549, 15305141
          ]
        }
      },
      {"armour": {}},
      {
        "hair": {
          "name": {"EN": "Hair", "FR": "Cheveux"},
          "folder": "hair_f/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876],
          "linkShape": "hair_back",
          "linkColor": "hair_back"
        }
      },
      {"helmet": {}},
      {"cape": {}},
      {"shield": {}},
      {"weapon": {}}
    ]
  },
  "sylvan_m": {
    "type": "playable",
    "no": 4,
    "name": {"EN": "sylvan", "FR": "sylvain"},
    "description": {
      "EN": "Tall, quick and a little smug. Born to the bow and to spells, but easily bruised.",
      "FR": "Grands, vifs et un brin suffisants. Nés pour l'arc et les sorts, mais vite cabossés."
    },
    "sex": "M",
    "otherSex": true,
    "width": 32,
    "height": 48,
    "health": 85,
    "stamina": 100,
    "mana": 130,
    "attack": 100,
    "defense": 95,
    "strength": 90,
    "agility": 115,
    "wits": 110,
    "speed": 5.5,
    "archery": 15,
    "sorcery": 15,
    "alchemy": 10,
    "tailoring": 10,
    "armoury": -10,
    "scaleX": 0.95,
    "scaleY": 1.1,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}},
    "pictures": [
      {
        "body": {
          "name": {"EN": "Skin", "FR": "Peau"},
          "folder": "body_sylvan/",
          "colors": [16505269, 15975066, 14525814, 12155984, 9329208, 13623472, 13223142]
        }
      },
      {"face": {"name": {"EN": "Face", "FR": "Visage"}, "folder": "face_m/"}},
      {
        "clothes": {
          "name": {"EN": "Clothes", "FR": "Habits"},
          "folder": "clothes/",
          "colors": [
            15719604, 9067062, 7568005, 2842439, 4159684, 12731964, 5938245, 15909198,
            9134015, 15238702, 4570549, 15305141
          ]
        }
      },
      {"armour": {}},
      {
        "beard": {
          "name": {"EN": "Beard", "FR": "Barbe"},
          "folder": "beard/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876]
        }
      },
      {
        "hair": {
          "name": {"EN": "Hair", "FR": "Cheveux"},
          "folder": "hair_m/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876]
        }
      },
      {"helmet": {}},
      {"cape": {}},
      {"shield": {}},
      {"weapon": {}}
    ]
  },
  "sylvan_f": {
    "type": "playable",
    "no": 5,
    "name": {"EN": "sylvan", "FR": "sylvaine"},
    "description": {
      "EN": "Tall, quick and a little smug. Born to the bow and to spells, but easily bruised.",
      "FR": "Grands, vifs et un brin suffisants. Nés pour l'arc et les sorts, mais vite cabossés."
    },
    "sex": "F",
    "otherSex": true,
    "width": 32,
    "height": 48,
    "health": 85,
    "stamina": 100,
    "mana": 130,
    "attack": 100,
    "defense": 95,
    "strength": 90,
    "agility": 115,
    "wits": 110,
    "speed": 5.5,
    "archery": 15,
    "sorcery": 15,
    "alchemy": 10,
    "tailoring": 10,
    "armoury": -10,
    "scaleX": 0.95,
    "scaleY": 1.1,
    "attackEffect": "hit",
    "death": {"effect": {"name": "puff"}},
    "pictures": [
      {
        "hair_back": {
          "folder": "hair_back/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876],
          "visible": false
        }
      },
      {
        "body": {
          "name": {"EN": "Skin", "FR": "Peau"},
          "folder": "body_sylvan/",
          "colors": [16505269, 15975066, 14525814, 12155984, 9329208, 13623472, 13223142]
        }
      },
      {"face": {"name": {"EN": "Face", "FR": "Visage"}, "folder": "face_f/"}},
      {
        "clothes": {
          "name": {"EN": "Clothes", "FR": "Habits"},
          "folder": "clothes/",
          "colors": [
            15719604, 9067062, 7568005, 2842439, 4159684, 12731964, 5938245, 15909198,
            9134015, 15238702, 4570549, 15305141
          ]
        }
      },
      {"armour": {}},
      {
        "hair": {
          "name": {"EN": "Hair", "FR": "Cheveux"},
          "folder": "hair_f/",
          "colors": [4009768, 6963752, 10119740, 12736060, 15319390, 12830664, 16774876],
          "linkShape": "hair_back",
          "linkColor": "hair_back"
        }
      },
      {"helmet": {}},
      {"cape": {}},
      {"shield": {}},
      {"weapon": {}}
    ]
  }
}
