{
  "long_night": {
    "name": {"EN": "The Count's Long Night", "FR": "La Longue Nuit du comte"},
    "description": {
      "EN": "With Highcrumpet at your side, you reach Gloam Heath. The crypt lies to the north, the last of the Count's guests are arriving from the south, and the stars themselves are taking an interest.\n\nBring back the clapper.",
      "FR": "Hautebrioche à vos côtés, vous atteignez la Lande-aux-Brumes. La crypte est au nord, les derniers invités du comte arrivent par le sud, et les étoiles elles-mêmes s'en mêlent.\n\nRapportez le battant."
    },
    "x": 415,
    "y": 95,
    "config": {
      "towns": [
        {
          "characters": 20,
          "equip": 0,
          "startingAge": 2,
          "endingAge": 3,
          "speedAge": 0.75,
          "startingRessources": 15,
          "startingItems": {"war_hammer": 1, "crossbow": 1, "bolts": 80, "chain_mail": 1, "iron_helm": 1}
        },
        {
          "characters": 8,
          "equip": 1,
          "faction": 2,
          "x": 44,
          "y": 11,
          "startingAge": 1,
          "endingAge": 3,
          "speedAge": 0.5
        },
        {"characters": 2, "equip": 0, "faction": 0, "x": 18, "y": 66, "startingAge": 2, "endingAge": 3}
      ],
      "waves": {"first": 7, "count": 4, "timer": 4, "nbMonsters": 12, "supMonsters": 5, "direction": 2},
      "land": {"ressources": 230},
      "characters": [
        {
          "race": "valefolk_f",
          "x": 1338,
          "y": 1640,
          "face": {
            "hair_back": {"file": "data/people/hair_back/4.png", "color": 12830664},
            "body": {"file": "data/people/body_valefolk/1.png", "color": 15975066},
            "face": {"file": "data/people/face_f/1.png"},
            "clothes": {"file": "data/people/clothes/3.png", "color": 12731964},
            "hair": {"file": "data/people/hair_f/4.png", "color": 12830664}
          }
        },
        {
          "race": "burrowkin_m",
          "x": 1480,
          "y": 1652,
          "face": {
            "body": {"file": "data/people/body_burrowkin/1.png", "color": 14525814},
            "face": {"file": "data/people/face_m/3.png"},
            "clothes": {"file": "data/people/clothes/4.png", "color": 9067062},
            "beard": {"file": "data/people/beard/4.png", "color": 12736060},
            "hair": {"file": "data/people/hair_m/4.png", "color": 12736060}
          }
        },
        {
          "race": "sylvan_f",
          "x": 1424,
          "y": 1736,
          "face": {
            "hair_back": {"file": "data/people/hair_back/3.png", "color": 15319390},
            "body": {"file": "data/people/body_sylvan/1.png", "color": 16505269},
            "face": {"file": "data/people/face_f/2.png"},
            "clothes": {"file": "data/people/clothes/1.png", "color": 5938245},
            "hair": {"file": "data/people/hair_f/3.png", "color": 15319390}
          }
        }
      ],
      "prebuild": [
        {"id": "chapel", "x": 1238, "y": 1544, "owner": 1},
        {"id": "furnace", "x": 1588, "y": 1544, "owner": 1},
        {"id": "cannon", "x": 1318, "y": 1944, "owner": 1},
        {"id": "cannon", "x": 1518, "y": 1944, "owner": 1},
        {"id": "golem", "x": 1408, "y": 1404, "owner": 1},
        {"id": "crystal_cluster", "x": 1728, "y": 1704},
        {"id": "ore_vein", "x": 1708, "y": 1584},
        {"id": "count_ossian", "x": 1408, "y": 442, "owner": 20, "order": 1},
        {"id": "hollow_knight", "x": 1298, "y": 462, "owner": 20, "order": 1},
        {"id": "hollow_knight", "x": 1518, "y": 462, "owner": 20, "order": 1}
      ],
      "events": [
        {
          "causes": [],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Count Ossian", "FR": "Le comte Ossian"},
                  "text": {
                    "EN": {
                      "D": "You came! And you brought Highcrumpet. Nobody has visited since my funeral, and that was very poorly attended."
                    },
                    "FR": {
                      "D": "Vous êtes venus ! Et vous avez amené Hautebrioche. Personne ne m'a rendu visite depuis mon enterrement, et encore, il n'y avait pas foule."
                    }
                  },
                  "bubble": 20,
                  "display": "ossian.png"
                },
                {
                  "name": {"EN": "[playerName]", "FR": "[playerName]"},
                  "text": {
                    "EN": {"D": "Give back the clapper, Count. The whole valley is exhausted."},
                    "FR": {"D": "Rendez le battant, comte. Toute la vallée est épuisée."}
                  },
                  "bubble": 0
                },
                {
                  "name": {"EN": "Count Ossian", "FR": "Le comte Ossian"},
                  "text": {
                    "EN": {"D": "Come and take it. Do not hurry; I have all night. I always have all night."},
                    "FR": {
                      "D": "Venez le prendre. Ne vous pressez pas, j'ai toute la nuit. J'ai toujours toute la nuit."
                    }
                  },
                  "bubble": 20,
                  "display": "ossian.png"
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "Four waves are coming, from the south to begin with, and a crypt waits in the north. Dig in, [playerName], and strike when we are ready."
                    },
                    "FR": {
                      "D": "Quatre vagues arrivent, par le sud pour commencer, et une crypte attend au nord. Retranche-toi, [playerName], et frappe quand nous serons prêts."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            },
            {
              "goal": {
                "EN": "Survive four waves and defeat the Count and his crypt",
                "FR": "Survivez à quatre vagues, battez le comte et sa crypte"
              }
            }
          ]
        },
        {
          "causes": [{"age": 3}],
          "events": [
            {"game": [{"wave_direction": 0}]},
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "Look up! The stars are leaning in to watch. Build an observatory: I want a stick that throws constellations. And an owl from the stable."
                    },
                    "FR": {
                      "D": "Levez les yeux ! Les étoiles se penchent pour regarder. Construisez un observatoire : je veux un bâton qui lance des constellations. Et un hibou de l'écurie."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                },
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {"D": "Any guests still on their way could come from any side now. Let them: a gunsmith can make fireworks now."},
                    "FR": {
                      "D": "Les invités encore en route peuvent arriver de partout, maintenant. Qu'ils viennent : une armurerie sait faire des feux d'artifice, désormais."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            }
          ]
        },
        {
          "causes": [{"inGame": {"bell_tower": 1}}],
          "events": [
            {
              "message": {
                "EN": "A bell tower stands: its bell will wake our dead.",
                "FR": "Un beffroi se dresse : sa cloche réveillera nos morts."
              }
            }
          ]
        }
      ]
    }
  }
}
