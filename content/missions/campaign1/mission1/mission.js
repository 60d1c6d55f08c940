{
  "silent_bell": {
    "name": {"EN": "The Silent Bell", "FR": "La Cloche muette"},
    "description": {
      "EN": "Every dusk, the Lullaby Bell of Bellwick sends everything under the hills to sleep. Last night it did not ring.\n\nLearn to gather, build, craft and fight.",
      "FR": "Chaque soir, la Berceuse de Clochemont endort tout ce qui vit sous les collines. Hier soir, elle n'a pas sonné.\n\nApprenez à récolter, bâtir, fabriquer et combattre."
    },
    "x": 70,
    "y": 290,
    "config": {
      "towns": [
        {
          "characters": 4,
          "startingAge": 0,
          "endingAge": 0,
          "startingRessources": {"berries": 15, "apples": 10},
          "startingItems": {"padded_vest": 1}
        }
      ],
      "waves": {"first": 0.3, "count": 2, "timer": 1.25, "nbMonsters": 1, "supMonsters": 0.5, "direction": 4},
      "land": {"ressources": 30},
      "forbidden": ["mossback", "skeleton", "pebble_imp"],
      "ui": ["disable_houses", "disable_towers", "disable_workshops", "disable_landResources"],
      "characters": [
        {
          "race": "valefolk_f",
          "x": 826,
          "y": 744,
          "face": {
            "hair_back": {"file": "data/people/hair_back/4.png", "color": 12830664},
            "body": {"file": "data/people/body_valefolk/1.png", "color": 15975066},
            "face": {"file": "data/people/face_f/1.png"},
            "clothes": {"file": "data/people/clothes/3.png", "color": 12731964},
            "hair": {"file": "data/people/hair_f/4.png", "color": 12830664}
          },
          "items": {"flint_spear": 1, "padded_vest": 1}
        },
        {
          "race": "burrowkin_m",
          "x": 968,
          "y": 756,
          "face": {
            "body": {"file": "data/people/body_burrowkin/1.png", "color": 14525814},
            "face": {"file": "data/people/face_m/3.png"},
            "clothes": {"file": "data/people/clothes/4.png", "color": 9067062},
            "beard": {"file": "data/people/beard/4.png", "color": 12736060},
            "hair": {"file": "data/people/hair_m/4.png", "color": 12736060}
          },
          "items": {"spiked_club": 1, "padded_vest": 1, "wicker_shield": 1}
        },
        {
          "race": "sylvan_f",
          "x": 912,
          "y": 840,
          "face": {
            "hair_back": {"file": "data/people/hair_back/3.png", "color": 15319390},
            "body": {"file": "data/people/body_sylvan/1.png", "color": 16505269},
            "face": {"file": "data/people/face_f/2.png"},
            "clothes": {"file": "data/people/clothes/1.png", "color": 5938245},
            "hair": {"file": "data/people/hair_f/3.png", "color": 15319390}
          },
          "items": {"short_bow": 1, "arrows": 150, "wool_cape": 1}
        }
      ],
      "prebuild": [
        {"id": "hut", "x": 666, "y": 658, "owner": 1},
        {"id": "hut", "x": 1086, "y": 638, "owner": 2},
        {"id": "oak", "x": 706, "y": 898},
        {"id": "oak", "x": 626, "y": 938},
        {"id": "oak", "x": 746, "y": 988},
        {"id": "pine", "x": 566, "y": 848},
        {"id": "berry_bush", "x": 1076, "y": 918},
        {"id": "berry_bush", "x": 1136, "y": 888},
        {"id": "apple_tree", "x": 1186, "y": 968},
        {"id": "rock", "x": 1226, "y": 678},
        {"id": "sheep", "x": 956, "y": 1028, "randomXY": 60},
        {"id": "sheep", "x": 956, "y": 1028, "randomXY": 60}
      ],
      "events": [
        {
          "causes": [],
          "events": [
            {"game": ["disable_ai", "disable_wave", "enable_playerDeathLosing"]},
            {
              "speech": [
                {
                  "name": {"EN": "The valley's chronicle", "FR": "La chronique de la vallée"},
                  "text": {
                    "EN": {
                      "D": "For a thousand years the Lullaby Bell has rung at dusk, and everything under the hills of Tarvel has slept like a baby. A large, horned baby."
                    },
                    "FR": {
                      "D": "Depuis mille ans, la Berceuse sonne au crépuscule, et tout ce qui vit sous les collines de Tarvel dort comme un bébé. Un gros bébé à cornes."
                    }
                  }
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "[playerName], you are our apprentice bell-ringer. Would you care to tell me why I heard no bell last night?"
                    },
                    "FR": {
                      "M": "[playerName], c'est toi notre apprenti sonneur. Peux-tu me dire pourquoi je n'ai pas entendu la cloche hier soir ?",
                      "F": "[playerName], c'est toi notre apprentie sonneuse. Peux-tu me dire pourquoi je n'ai pas entendu la cloche hier soir ?"
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                },
                {
                  "name": {"EN": "[playerName]", "FR": "[playerName]"},
                  "text": {
                    "EN": {
                      "D": "I pulled the rope for an hour! The clapper is gone. And then the belfry fell on my bed."
                    },
                    "FR": {
                      "D": "J'ai tiré la corde pendant une heure ! Le battant a disparu. Et puis le beffroi est tombé sur mon lit."
                    }
                  },
                  "bubble": 0
                },
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "Then things will be waking up, and you will need a roof. Click the ground to walk, and click a tree to cut it. Bring me twenty logs."
                    },
                    "FR": {
                      "D": "Alors des choses vont se réveiller, et il te faut un toit. Clique sur le sol pour marcher, et sur un arbre pour le couper. Rapporte-moi vingt bûches."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            },
            {"goal": {"EN": "Click a tree and gather 20 wood", "FR": "Cliquez sur un arbre et récoltez 20 bois"}}
          ]
        },
        {
          "causes": [{"playerResource": {"wood": 20}}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "Not bad, for a [playerRace]. Work spends stamina, the yellow gauge. Apples bring it back, and berries mend your health."
                    },
                    "FR": {
                      "M": "Pas mal, pour un [playerRace]. Le travail use l'endurance, la jauge jaune. Les pommes la font revenir, et les baies te soignent.",
                      "F": "Pas mal, pour une [playerRace]. Le travail use l'endurance, la jauge jaune. Les pommes la font revenir, et les baies te soignent."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                },
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "Now open the houses and pick the hut. Close the bar with a round button by its name, drag the outline to a green spot and press the tick. Out of wood? Cut more and click the site."
                    },
                    "FR": {
                      "D": "Maintenant, ouvre les maisons et choisis la hutte. Ferme la barre avec un bouton rond près de son nom, fais glisser le contour sur une place verte et appuie sur la coche. Plus de bois ? Recoupes-en et clique sur le chantier."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            },
            {"goal": {"EN": "Build a hut", "FR": "Construisez une hutte"}},
            {"ui": ["enable_houses", "arrow_houses"]}
          ]
        },
        {
          "causes": [{"playerHouse": true}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "Lovely hut. Shame about the Grumbles. I have just seen some climbing out of the east hill, and they are not morning people."
                    },
                    "FR": {
                      "D": "Jolie hutte. Dommage pour les Grognons. Je viens d'en voir sortir de la colline de l'est, et ils ne sont pas du matin."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                },
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {"D": "Then you want a weapon, and for that you want a workbench: in the workshops, fifteen logs. Like the hut, close the bar to see where it goes."},
                    "FR": {
                      "D": "Alors il te faut une arme, et pour ça il te faut un établi : dans les ateliers, quinze bûches. Comme pour la hutte, ferme la barre pour voir où il va."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            },
            {"goal": {"EN": "Build a workbench (15 wood)", "FR": "Construisez un établi (15 bois)"}},
            {"ui": ["enable_workshops", "arrow_workshops"]}
          ]
        },
        {
          "causes": [{"inGame": {"workbench": 1}}],
          "events": [
            {
              "speech": [
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "It only wobbles a little. Click it to see what it makes, and whittle a club: six logs, cut more if you lack them. Unless you hold a weapon already, it goes straight into your hand."
                    },
                    "FR": {
                      "D": "Il ne boite qu'un peu. Clique dessus pour voir ce qu'il fabrique, et taille un gourdin : six bûches, recoupes-en s'il en manque. Si tu ne tiens pas déjà une arme, il ira tout droit dans ta main."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            },
            {
              "goal": {
                "EN": "Make a club at the workbench (6 wood)",
                "FR": "Fabriquez un gourdin à l'établi (6 bois)"
              }
            }
          ]
        },
        {
          "causes": [{"playerItem": {"club": 1}}],
          "events": [
            {"game": ["enable_wave"]},
            {
              "speech": [
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {
                      "D": "Just in time. Click a monster to fight it, or press the attack button to go for the nearest. A lone one is yours; if the first pack is bigger, we all go. Do try not to die."
                    },
                    "FR": {
                      "D": "Juste à temps. Clique sur un monstre pour le combattre, ou sur le bouton d'attaque pour viser le plus proche. Un monstre seul, il est pour toi ; si la première bande est plus grosse, on y va tous. Tâche de ne pas mourir."
                    }
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            },
            {"goal": {"EN": "Survive two waves from the east", "FR": "Survivez à deux vagues venues de l'est"}},
            {"ui": ["arrow_attack"]}
          ]
        },
        {
          "causes": [{"aliveMonsters": {">": 1}}],
          "events": [
            {"game": ["enable_ai"]},
            {"actions": [{"attackNearest": 1}, {"attackNearest": 2}, {"attackNearest": 3}]},
            {
              "speech": [
                {
                  "name": {"EN": "Mayor Odile", "FR": "Odile, la mairesse"},
                  "text": {
                    "EN": {"D": "Here they come, a whole pack! All of us, for Bellwick and a good night's sleep!"},
                    "FR": {"D": "Les voilà, toute une bande ! Tous ensemble, pour Clochemont et pour une bonne nuit !"}
                  },
                  "bubble": 1,
                  "display": "odile.png"
                }
              ]
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {"=": 1}}],
          "events": [
            {"actions": [{"attackedByNearest": 0}]},
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {"D": "This one is after you! Go and meet it, and anyone already fighting it will lend a hand."},
                    "FR": {"D": "Celui-là en a après toi ! Va à sa rencontre, et ceux qui se battent déjà contre lui te prêteront main-forte."}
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
            {"game": ["enable_ai"]},
            {
              "message": {
                "EN": "One pack down. Eat some berries while you can.",
                "FR": "Une bande de moins. Mangez quelques baies tant qu'il est temps."
              }
            }
          ]
        },
        {
          "causes": [{"aliveMonsters": {"=": 1}}],
          "events": [
            {"actions": [{"attackedByNearest": 0}]},
            {
              "speech": [
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {"D": "Another one with your name on it. Stand your ground, and strike before it does!"},
                    "FR": {"D": "Encore un qui en a après toi. Tiens bon, et frappe avant lui !"}
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                }
              ]
            }
          ]
        }
      ]
    }
  }
}
