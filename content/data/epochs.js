{
  "timber": {
    "type": "age",
    "no": 0,
    "name": {"EN": "epoch of Oak", "FR": "ère du Bois"},
    "description": {
      "EN": "Huts, bows and whatever can be whittled.",
      "FR": "Des huttes, des arcs et tout ce qui se taille au couteau."
    },
    "label": "I",
    "time": 360
  },
  "iron_age": {
    "type": "age",
    "no": 1,
    "name": {"EN": "epoch of Iron", "FR": "ère du Fer"},
    "description": {
      "EN": "Smelting, ponies, markets and the first spells.",
      "FR": "La fonte, les poneys, les marchés et les premiers sortilèges."
    },
    "label": "II",
    "time": 360,
    "message": {
      "EN": "The epoch of Iron! Smelt ore, saddle ponies, learn spells.",
      "FR": "L'ère du Fer ! À vous le métal, les poneys et les sorts."
    }
  },
  "powder_age": {
    "type": "age",
    "no": 2,
    "name": {"EN": "epoch of Guns", "FR": "ère du Canon"},
    "description": {"EN": "Guns, cannons and golems.", "FR": "Des fusils, des canons et des golems."},
    "label": "III",
    "time": 360,
    "message": {
      "EN": "The epoch of Guns! Cannons and golems: mind your eyebrows.",
      "FR": "L'ère du Canon ! Boulets et golems : gare aux sourcils."
    }
  },
  "star_age": {
    "type": "age",
    "no": 3,
    "name": {"EN": "epoch of Stars", "FR": "ère des Astres"},
    "description": {
      "EN": "Flight, and shots that find their own way.",
      "FR": "Le vol, et des tirs qui trouvent seuls leur chemin."
    },
    "label": "IV",
    "time": 360,
    "message": {
      "EN": "The epoch of Stars! Take wing: your shots now seek their mark.",
      "FR": "L'ère des Astres ! Envolez-vous : vos tirs cherchent leur cible."
    }
  }
}
