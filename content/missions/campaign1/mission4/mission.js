{
  "ironcap_pass": {
    "name": {"EN": "Ironcap Pass", "FR": "Le Col du Bonnet-de-Fer"},
    "description": {
      "EN": "The thief has a name, a title and an army. Hold the old fort in the pass through six waves, and invent gunpowder while you are at it.",
      "FR": "Le voleur a un nom, un titre et une armée. Tenez le vieux fort du col pendant six vagues, et profitez-en pour inventer la poudre."
    },
    "x": 235,
    "y": 85,
    "config": {
      "towns": [
        {
          "characters": 16,
          "startingAge": 1,
          "endingAge": 2,
          "startingRessources": {"wood": 15, "stone": 15, "berries": 15, "apples": 10, "wool": 10},
          "startingItems": {"flint_spear": 1, "short_bow": 1, "arrows": 80, "padded_vest": 1}
        }
      ],
      "waves": {"first": 5, "count": 6, "timer": 3, "nbMonsters": 6, "supMonsters": 2, "direction": 1},
      "land": {"ressources": 130},
      "characters": [
        {
          "race": "valefolk_f",
          "x": 1082,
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
          "x": 1224,
          "y": 1140,
          "face": {
            "body": {"file": "data/people/body_burrowkin/1.png", "color": 14525814},
            "face": {"file": "data/people/face_m/3.png"},
            "clothes": {"file": "data/people/clothes/4.png", "color": 9067062},
            "beard": {"file": "data/people/beard/4.png", "color": 12736060},
            "hair": {"file": "data/people/hair_m/4.png", "color": 12736060}
          },
          "items": {"war_hammer": 1}
        },
        {
          "race": "sylvan_f",
          "x": 1168,
          "y": 1224,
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
        {"id": "skeleton", "x": 1272, "y": 1042, "maxLife": 60},
        {"id": "chapel", "x": 962, "y": 1322, "owner": 1},
        {"id": "furnace", "x": 1352, "y": 1282, "owner": 1},
        {"id": "forge", "x": 1452, "y": 1342, "owner": 1},
        {"id": "stone_tower", "x": 1042, "y": 902, "owner": 1},
        {"id": "stone_tower", "x": 1282, "y": 902, "owner": 1, "life": -200},
        {"id": "palisade", "x": 992, "y": 822, "owner": 1},
        {"id": "palisadeWE", "x": 1024, "y": 822, "owner": 1},
        {"id": "palisadeWE", "x": 1056, "y": 822, "owner": 1},
        {"id": "palisadeWE", "x": 1088, "y": 822, "owner": 1},
        {"id": "palisadeWE", "x": 1216, "y": 822, "owner": 1},
        {"id": "palisadeWE", "x": 1248, "y": 822, "owner": 1},
        {"id": "palisadeWE", "x": 1280, "y": 822, "owner": 1},
        {"id": "palisade", "x": 1312, "y": 822, "owner": 1},
        {"id": "knight", "x": 1122, "y": 862, "owner": 1, "order": 1},
        {"id": "knight", "x": 1192, "y": 862, "owner": 1, "order": 1, "life": -100},
        {"id": "archer", "x": 1152, "y": 952, "owner": 1, "order": 2},
        {"id": "ore_vein", "x": 1482, "y": 1212},
        {"id": "ore_vein", "x": 1542, "y": 1272},
        {"id": "oak", "x": 1402, "y": 1442},
        {"id": "wild_pony", "x": 852, "y": 1172}
      ],
      "events": [
        {
          "causes": [],
          "events": [
            {"game": ["disable_age", "disable_wave"]},
            {"actions": [{"attack": {"nb": 16, "to": 2}}, {"attack": {"nb": 2, "to": 16}}]},
            {
              "speech": [
                {
                  "name": {"EN": "Count Ossian", "FR": "Le comte Ossian"},
                  "text": {
                    "EN": {
                      "D": "Good evening. I speak through this footman, as I do not travel well. I am Count Ossian, and I have not slept a wink in three hundred years."
                    },
                    "FR": {
                      "D": "Bonsoir. Je parle par la bouche de ce valet, car je supporte mal les voyages. Je suis le comte Ossian, et je n'ai pas fermé l'œil depuis trois cents ans."
                    }
                  },
                  "bubble": 16,
                  "display": "ossian.png"
                },
                {
                  "name": {"EN": "Count Ossian", "FR": "Le comte Ossian"},
                  "text": {
                    "EN": {
                      "D": "Every night your wretched bell put my whole court to sleep, and left me alone with the ceiling. Now nobody sleeps. It is much more sociable. Footman, bite the short one."
                    },
                    "FR": {
                      "D": "Chaque soir, votre maudite cloche endormait toute ma cour et me laissait seul avec le plafond. Désormais personne ne dort. C'est bien plus convivial. Valet, mordez le petit."
                    }
                  },
                  "bubble": 16,
                  "display": "ossian.png"
                },
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "Short?! [playerName], get me ten bars of iron: the furnace makes them of ore and wood. I have an idea involving a tube and a very loud noise."
                    },
                    "FR": {
                      "D": "Le petit ?! [playerName], trouve-moi dix barres de fer : le fourneau les tire du minerai et du bois. J'ai une idée à base de tube et de très gros bruit."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            },
            {"goal": {"EN": "Get 10 iron, and hold the pass", "FR": "Obtenez 10 barres de fer, et tenez le col"}}
          ]
        },
        {
          "causes": [{"playerResource": {"iron": 10}}],
          "events": [
            {"game": ["enable_age", "enable_wave"]},
            {
              "speech": [
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "Good iron, that. Keep it, I only needed to look at it. It will take a while: stand well back."
                    },
                    "FR": {
                      "D": "Du bon fer, ça. Garde-le, j'avais juste besoin de le regarder. Ça prendra un moment : recule bien."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                }
              ]
            },
            {"goal": {"EN": "Hold the pass against six waves", "FR": "Tenez le col contre six vagues"}}
          ]
        },
        {
          "causes": [{"age": 2}],
          "events": [
            {"game": [{"wave_direction": 2}]},
            {
              "speech": [
                {
                  "name": {"EN": "Brannoc", "FR": "Brannoc"},
                  "text": {
                    "EN": {
                      "D": "It works! Who needs eyebrows? Grind stone and glowcaps in a powder mill, and we can have guns and cannons."
                    },
                    "FR": {
                      "D": "Ça marche ! Qui a besoin de sourcils ? Broie de la pierre et des luisettes au moulin à poudre, et à nous les fusils et les canons."
                    }
                  },
                  "bubble": 2,
                  "display": "brannoc.png"
                },
                {
                  "name": {"EN": "Fennel", "FR": "Fenouil"},
                  "text": {
                    "EN": {
                      "D": "They heard that, and they are going round by the goat track. From now on, watch the south."
                    },
                    "FR": {
                      "D": "Ils ont entendu, et ils font le tour par le sentier des chèvres. À partir de maintenant, surveillez le sud."
                    }
                  },
                  "bubble": 3,
                  "display": "fennel.png"
                }
              ]
            }
          ]
        },
        {
          "causes": [{"aliveCharacters": {"<": 7}}],
          "events": [
            {
              "message": {
                "EN": "We are losing people! Fall back, and build a shrine if none is left.",
                "FR": "Nous perdons du monde ! Repliez-vous, et bâtissez un sanctuaire s'il n'y en a plus."
              }
            }
          ]
        }
      ]
    }
  }
}
