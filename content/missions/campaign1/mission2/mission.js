{
  "mutton_ford": {
    "name": {"EN": "Mutton Ford", "FR": "Le Gué-aux-Moutons"},
    "description": {
      "EN": "The thief's tracks lead west, across the only ford in the valley. So does every monster that has just woken up.\n\nLearn to plant, to raise the dead and to build towers.",
      "FR": "Les traces du voleur filent vers l'ouest, par le seul gué de la vallée. Tous les monstres fraîchement réveillés y passent aussi.\n\nApprenez à planter, à ranimer les morts et à bâtir des tours."
    },
    "x": 160,
    "y": 225,
    "config": {
      "towns": [
        {
          "characters": 8,
          "startingAge": 0,
          "endingAge": 0,
          "startingRessources": {"berries": 15, "apples": 10, "wood": 10},
          "startingItems": {"club": 1, "padded_vest": 1, "wicker_shield": 1}
        }
      ],
      "waves": {"first": 1.25, "count": 3, "timer": 1.25, "nbMonsters": 1.9, "supMonsters": 0.9, "direction": 3},
      "land": {"ressources": 70},
      "forbidden": ["mossback", "skeleton"],
      "ui": ["disable_towers", "disable_landResources"],
      "characters": [
        {
          "race": "valefolk_f",
          "x": 1082,
          "y": 872,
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
          "x": 1224,
          "y": 884,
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
          "x": 1168,
          "y": 968,
          "face": {
            "hair_back": {"file": "data/people/hair_back/3.png", "color": 15319390},
            "body": {"file": "data/people/body_sylvan/1.png", "color": 16505269},
            "face": {"file": "data/people/face_f/2.png"},
            "clothes": {"file": "data/people/clothes/1.png", "color": 5938245},
            "hair": {"file": "data/people/hair_f/3.png", "color": 15319390}
          },
          "items": {"short_bow": 1, "arrows": 100}
        }
      ],
      "prebuild": [
        {"id": "hut", "x": 1092, "y": 706, "owner": 1},
        {"id": "workbench", "x": 1272, "y": 726, "owner": 1},
        {"id": "campfire", "x": 1172, "y": 806, "owner": 1},
        {"id": "rock", "x": 1382, "y": 1016},
        {"id": "rock", "x": 1442, "y": 966},
        {"id": "oak", "x": 1112, "y": 1146},
        {"id": "oak", "x": 1212, "y": 1176},
        {"id": "pine", "x": 1302, "y": 1146},
        {"id": "berry_bush", "x": 1432, "y": 776},
        {"id": "apple_tree", "x": 1502, "y": 836},
        {"id": "sheep", "x": 1352, "y": 596, "randomX": 160, "randomY": 50},
        {"id": "sheep", "x": 1352, "y": 596, "randomX": 160, "randomY": 50},
        {"id": "sheep", "x": 1352, "y": 596, "randomX": 160, "randomY": 50},
        {"id": "sheep", "x": 1352, "y": 596, "randomX": 160, "randomY": 50}
      ],
      "events": [
        {
          "causes": [],
          "events": [
            {"game": ["disable_ai", "disable_wave", "enable_playerDeathLosing"]},
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {"D": "The tracks cross here. Very thin feet, and he was wearing slippers."},
                    "FR": {"D": "Les traces passent par ici. Des pieds très maigres, et il portait des pantoufles."}
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "We shall camp and hold the ford first. A town marches on its stomach, [playerName]: open the crops and pick the wheat. It only costs a little sweat."
                    },
                    "FR": {
                      "D": "Campons d'abord, et tenons le gué. Un village marche avec son estomac, [playerName] : ouvre les cultures et choisis le blé. Ça ne coûte qu'un peu de sueur."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                },
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "Like the hut, only tastier: close the bar with a round button by its name, drag the outline to a green spot and press the tick."
                    },
                    "FR": {
                      "D": "Comme la hutte, en plus savoureux : ferme la barre avec un bouton rond près de son nom, fais glisser le contour sur une place verte et appuie sur la coche."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            },
            {"goal": {"EN": "Plant a wheat field", "FR": "Plantez un champ de blé"}},
            {"ui": ["enable_landResources", "arrow_landResources"]}
          ]
        },
        {
          "causes": [{"inGame": {"wheat_field": 1}}],
          "events": [
            {"game": [{"killPlayer": 2}]},
            {
              "speech": [
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "You can plant trees the same way, or dig for rocks. And look, free mushrooms! A bit blue. Mmf. A bit... oh."
                    },
                    "FR": {
                      "D": "Tu peux planter des arbres de la même façon, ou creuser pour trouver des rochers. Et regarde, des champignons gratuits ! Un peu bleus. Mmf. Un peu... oh."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "That is the third time this year. Do not fret: in Tarvel a ghost only has to walk to a standing stone. Raise one among the defences: it takes twenty stones."
                    },
                    "FR": {
                      "D": "C'est la troisième fois cette année. Pas de panique : à Tarvel, un fantôme n'a qu'à marcher jusqu'à une pierre levée. Dresses-en une, parmi les défenses : il y faut vingt pierres."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                },
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "And a watchtower on the west side would be nice. Forty logs, ten stones, and it never asks for lunch."
                    },
                    "FR": {
                      "D": "Et une tour de guet côté ouest serait la bienvenue. Quarante bûches, dix pierres, et elle ne réclame jamais à déjeuner."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                }
              ]
            },
            {
              "goal": {
                "EN": "Build a standing stone and a watchtower",
                "FR": "Dressez une pierre levée et une tour de guet"
              }
            },
            {"ui": ["enable_towers", "arrow_towers"]}
          ]
        },
        {
          "causes": [{"inGame": {"standing_stone": 1, "watchtower": 1}}],
          "events": [
            {"game": ["enable_wave", "enable_ai", "disable_playerDeathLosing"]},
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "They will come over the ford, west of the town: three packs, a minute or so apart, and the first is just over a minute away."
                    },
                    "FR": {
                      "D": "Ils passeront par le gué, à l'ouest du village : trois bandes, à une minute environ l'une de l'autre, et la première est à un peu plus d'une minute."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                },
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "When the first pack shows, we all run to meet it, you too. Keep your vest, shield and club on: they will take a blow or two."
                    },
                    "FR": {
                      "D": "Quand la première bande se montrera, nous courrons tous à sa rencontre, toi aussi. Garde ton gilet, ton bouclier et ton gourdin : ils encaisseront bien un coup ou deux."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                }
              ]
            },
            {"goal": {"EN": "Hold the ford, west of the town, against three waves", "FR": "Repoussez trois vagues au gué, à l'ouest du village"}}
          ]
        },
        {
          "causes": [{"inGame": {"standing_stone": 1}}],
          "events": [{"game": ["enable_ai", "disable_playerDeathLosing"]}]
        },
        {
          "causes": [{"aliveCharacters": {">=": 8}}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "There, Brannoc is on his feet again. The stone will do as much for you and for the rest of us, a dozen times in all."
                    },
                    "FR": {
                      "D": "Voilà Brannoc de nouveau debout. La pierre en fera autant pour toi comme pour nous, une douzaine de fois en tout."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "Everyone, back to work! They gather, craft and build by themselves, you know. I merely take the credit."
                    },
                    "FR": {
                      "D": "Tout le monde au travail ! Ils récoltent, fabriquent et bâtissent tout seuls, tu sais. Je me contente d'en tirer gloire."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {">=": 1}}],
          "events": [
            {
              "actions": [
                {"attackNearest": 0},
                {"attackNearest": 1},
                {"attackNearest": 2},
                {"attackNearest": 3},
                {"attackNearest": 4},
                {"attackNearest": 5},
                {"attackNearest": 6},
                {"attackNearest": 7}
              ]
            },
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {"D": "Here they come, beyond the ford! At them, everyone, and you with us, [playerName]!"},
                    "FR": {"D": "Les voilà, de l'autre côté du gué ! Sus à eux, tous, et toi avec nous, [playerName] !"}
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                }
              ]
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {"=": 0}}],
          "events": [
            {
              "message": {
                "EN": "The ford is ours, for now. Eat something while it is quiet.",
                "FR": "Le gué est à nous, pour l'instant. Mangez un morceau pendant que c'est calme."
              }
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {">": 2}}],
          "events": [
            {
              "actions": [
                {"attackNearest": 1},
                {"attackNearest": 2},
                {"attackNearest": 3},
                {"attackNearest": 4},
                {"attackNearest": 5},
                {"attackNearest": 6},
                {"attackNearest": 7}
              ]
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {">": 3}}],
          "events": [
            {
              "actions": [
                {"attackNearest": 1},
                {"attackNearest": 2},
                {"attackNearest": 3},
                {"attackNearest": 4},
                {"attackNearest": 5},
                {"attackNearest": 6},
                {"attackNearest": 7}
              ]
            }
          ]
        },
        {
          "causes": [{"aliveCharacters": {"<=": 3}}],
          "events": [
            {
              "message": {
                "EN": "We are thinning out! Our dead need a standing stone to get up again.",
                "FR": "Nos rangs s'éclaircissent ! Nos morts ont besoin d'une pierre levée pour se relever."
              }
            }
          ]
        }
      ]
    }
  }
}
