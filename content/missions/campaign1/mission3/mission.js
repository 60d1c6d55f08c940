{
  "snorewood": {
    "name": {"EN": "Snorewood", "FR": "Le Bois-qui-Ronfle"},
    "description": {
      "EN": "The slipper prints lead into the Grumbles' forest. Their den will send out one bad temper after another until somebody pulls it down.\n\nGrow into the epoch of Iron, then attack.",
      "FR": "Les traces de pantoufles s'enfoncent dans la forêt des Grognons. Leur tanière crachera ses râleurs tant que personne ne l'aura abattue.\n\nAtteignez l'ère du Fer, puis attaquez."
    },
    "x": 95,
    "y": 125,
    "config": {
      "towns": [
        {"characters": 14, "equip": 0, "startingAge": 0, "endingAge": 1, "speedAge": 1.5, "startingRessources": 10},
        {"characters": 12, "equip": 1, "faction": 1, "x": 72, "y": 22, "startingAge": 0, "endingAge": 1}
      ],
      "waves": {"count": 0, "nbMonsters": 0, "supMonsters": 0},
      "land": {"ressources": 170},
      "characters": [
        {
          "race": "valefolk_f",
          "x": 506,
          "y": 1128,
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
          "x": 648,
          "y": 1140,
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
          "x": 592,
          "y": 1224,
          "face": {
            "hair_back": {"file": "data/people/hair_back/3.png", "color": 15319390},
            "body": {"file": "data/people/body_sylvan/1.png", "color": 16505269},
            "face": {"file": "data/people/face_f/2.png"},
            "clothes": {"file": "data/people/clothes/1.png", "color": 5938245},
            "hair": {"file": "data/people/hair_f/3.png", "color": 15319390}
          },
          "life": -60
        }
      ],
      "prebuild": [
        {"id": "standing_stone", "x": 556, "y": 1022, "owner": 1},
        {"id": "hut", "x": 406, "y": 1072, "owner": 1, "prebuild": 0.5},
        {"id": "grumble_chief", "x": 2174, "y": 774, "owner": 14, "order": 1},
        {"id": "mossback", "x": 2264, "y": 854, "owner": 14, "order": 1},
        {"id": "old_chest", "x": 2434, "y": 744},
        {"id": "old_chest", "x": 2414, "y": 634}
      ],
      "events": [
        {
          "causes": [],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {"D": "Found the den. East along the path. It found me too, ow."},
                    "FR": {"D": "J'ai trouvé la tanière. À l'est, au bout du chemin. Elle m'a trouvée aussi, aïe."}
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                },
                {
                  "name": {"EN": "[playerName]", "FR": "[playerName]"},
                  "text": {"EN": {"D": "Do they have the clapper?"}, "FR": {"D": "Ils ont le battant ?"}},
                  "bubble": 0
                },
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "Hard to say. They throw rocks at anyone who asks. More come out every minute, and the den mends itself."
                    },
                    "FR": {
                      "D": "Difficile à dire. Ils jettent des rochers à qui pose la question. Il en sort d'autres chaque minute, et la tanière se répare toute seule."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "Then we shall knock properly. Build up the town. A training camp will give you soldiers, and our people will march by themselves once they are dressed for it."
                    },
                    "FR": {
                      "D": "Alors nous frapperons à la porte dans les formes. Développe le village. Un camp d'entraînement te donnera des soldats, et nos gens marcheront d'eux-mêmes une fois bien équipés."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            },
            {
              "goal": {
                "EN": "Destroy the Grumble den and its monsters",
                "FR": "Rasez la tanière des Grognons et ses monstres"
              }
            }
          ]
        },
        {
          "causes": [{"age": 1}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "Iron, at last! Mine the rusty veins, feed a furnace with ore and wood, and take the ingots to a forge. Or tame a pony and feel tall."
                    },
                    "FR": {
                      "D": "Du fer, enfin ! Creuse les filons rouillés, nourris un fourneau de minerai et de bois, et porte les lingots à la forge. Ou apprivoise un poney pour prendre de la hauteur."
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
          "causes": [{"inGame": {"spearman": 1}}],
          "events": [
            {
              "message": {
                "EN": "Soldiers obey the order buttons, or drag a box around them.",
                "FR": "Les soldats obéissent aux boutons d'ordre, ou encadrez-les pour les choisir."
              }
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {"<=": 1}}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "The valley's chronicle", "FR": "La chronique de la vallée"},
                  "text": {
                    "EN": {
                      "D": "With only one of them left on its feet, a grumble sat down to rub its head. They only wanted to go back to bed, it said, but their den would keep turning them out for as long as it stood."
                    },
                    "FR": {
                      "D": "Quand il n'en resta plus qu'un debout, un grognon s'assit pour se frotter le crâne. Ils voulaient seulement retourner se coucher, dit-il, mais leur tanière les jetterait dehors tant qu'elle tiendrait."
                    }
                  }
                },
                {
                  "name": {"EN": "The valley's chronicle", "FR": "La chronique de la vallée"},
                  "text": {
                    "EN": {"D": "It added that a bony gentleman had run past with something golden, towards the mountains."},
                    "FR": {"D": "Il ajouta qu'un monsieur tout en os était passé en courant, un objet doré à la main, vers les montagnes."}
                  }
                }
              ]
            }
          ]
        }
      ]
    }
  }
}
