{
  "highcrumpet": {
    "name": {"EN": "The Highcrumpet Affair", "FR": "L'Affaire de Hautebrioche"},
    "description": {
      "EN": "The road to the Count runs through Highcrumpet, which has not slept for a week and blames you. Custom demands a formal brawl: no cannons, no golems, and tea afterwards.\n\nDefeat a town that works just like yours.",
      "FR": "La route du comte passe par Hautebrioche, qui ne dort plus depuis une semaine et vous en veut. La coutume exige une bagarre en règle : ni canons, ni golems, et le thé ensuite.\n\nVenez à bout d'un village qui vit tout comme le vôtre."
    },
    "x": 325,
    "y": 215,
    "config": {
      "towns": [
        {"characters": 20, "equip": 0, "startingAge": 2, "endingAge": 2, "startingRessources": 12},
        {
          "characters": 7,
          "equip": 1,
          "faction": 0,
          "x": 77,
          "y": 44,
          "startingAge": 1,
          "endingAge": 2,
          "speedAge": 0.5,
          "startingRessources": 12
        }
      ],
      "waves": {"count": 0, "nbMonsters": 0, "supMonsters": 0},
      "land": {"ressources": 170},
      "forbidden": ["cannon", "golem"],
      "characters": [
        {
          "race": "valefolk_f",
          "x": 538,
          "y": 1384,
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
          "x": 680,
          "y": 1396,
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
          "x": 624,
          "y": 1480,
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
        {"id": "chapel", "x": 568, "y": 1238, "owner": 1},
        {"id": "market", "x": 778, "y": 1278, "owner": 1},
        {"id": "gold_vein", "x": 348, "y": 1528},
        {"id": "gold_vein", "x": 298, "y": 1468},
        {"id": "old_chest", "x": 1536, "y": 1800},
        {"id": "gold_vein", "x": 1626, "y": 1850}
      ],
      "events": [
        {
          "causes": [],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "The valley's chronicle", "FR": "La chronique de la vallée"},
                  "text": {
                    "EN": {
                      "D": "A letter came from across the lake. It read: \"You lost the bell. We have not slept. Prepare to be thumped. Kind regards, Highcrumpet.\""
                    },
                    "FR": {
                      "D": "Une lettre arriva de l'autre rive. Elle disait : « Vous avez perdu la cloche. Nous n'avons pas dormi. Préparez-vous à être rossés. Bien cordialement, Hautebrioche. »"
                    }
                  }
                },
                {
                  "name": {"EN": "[playerName]", "FR": "[playerName]"},
                  "text": {
                    "EN": {"D": "Couldn't we just explain?"},
                    "FR": {"D": "On ne pourrait pas simplement leur expliquer ?"}
                  },
                  "bubble": 0
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "Afterwards, dear. It would be rude to refuse. They will build and arm just as we do, and get up again as long as they have a shrine. So go for the shrines."
                    },
                    "FR": {
                      "M": "Après, mon petit. Ce serait impoli de refuser. Ils vont bâtir et s'armer comme nous, et se relever tant qu'ils auront un sanctuaire. Alors vise les sanctuaires.",
                      "F": "Après, ma petite. Ce serait impoli de refuser. Ils vont bâtir et s'armer comme nous, et se relever tant qu'ils auront un sanctuaire. Alors vise les sanctuaires."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                },
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "There is gold about, and the market sells phoenix feathers. Nothing in the rules against those. I checked."
                    },
                    "FR": {
                      "D": "Il y a de l'or dans le coin, et le marché vend des plumes de phénix. Rien dans les règles ne les interdit. J'ai vérifié."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                }
              ]
            },
            {
              "goal": {
                "EN": "Defeat Highcrumpet's people and shrines",
                "FR": "Battez les gens et sanctuaires de Hautebrioche"
              }
            }
          ]
        },
        {
          "causes": [{"playerItem": {"phoenix_feather": 1}}],
          "events": [
            {"message": {"EN": "Your next death will not count.", "FR": "Votre prochaine mort ne comptera pas."}}
          ]
        },
        {
          "causes": [{"aliveCharacters": {"<=": 10}}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "They are rather good at this. Fall back and regroup, and if no shrine of ours is left standing, build one."
                    },
                    "FR": {
                      "D": "Ils se débrouillent plutôt bien. Replions-nous, regroupons-nous, et s'il ne nous reste plus un sanctuaire debout, bâtis-en un."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            }
          ]
        }
      ]
    }
  }
}
