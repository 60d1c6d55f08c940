{
  "health": {
    "type": "primaryCharacteristic",
    "no": 0,
    "name": {"EN": "health", "FR": "santé"},
    "description": {
      "EN": "At zero you become a ghost.\nBerries, jam and potions heal you. Resting at home is five times quicker than waiting outside.",
      "FR": "À zéro, vous devenez un fantôme.\nLes baies, la confiture et les potions vous soignent. On se repose cinq fois plus vite chez soi."
    },
    "picture": {"file": "health.png"},
    "color": 14239803,
    "defaultScore": 100,
    "timeRegeneration": 3,
    "timeRecovery": 0.25,
    "autoRecovery": 0.6,
    "autoRestoreOn": {"EN": "You will heal as soon as you need to.", "FR": "Vous vous soignerez dès que nécessaire."},
    "autoRestoreOff": {"EN": "You will heal only when told to.", "FR": "Vous ne vous soignerez que sur demande."},
    "zero": {
      "EN": {"D": ["I have felt better.", "Everything hurts."]},
      "FR": {"D": ["J'ai connu mieux.", "J'ai mal partout."]}
    },
    "lack": {
      "EN": {"D": ["I am too hurt for that."]},
      "FR": {"M": "Je suis trop amoché pour ça.", "F": "Je suis trop amochée pour ça."}
    }
  },
  "stamina": {
    "type": "primaryCharacteristic",
    "no": 1,
    "name": {"EN": "stamina", "FR": "endurance"},
    "description": {
      "EN": "Spent by work.\nApples and cooked food bring it back.",
      "FR": "Le travail la dépense.\nLes pommes et les bons petits plats la font revenir."
    },
    "picture": {"file": "stamina.png"},
    "color": 15909198,
    "defaultScore": 100,
    "timeRegeneration": 1.4,
    "timeRecovery": 0.15,
    "autoRecovery": 0.3,
    "autoRestoreOn": {"EN": "You will eat as soon as you tire.", "FR": "Vous mangerez dès que la fatigue viendra."},
    "autoRestoreOff": {"EN": "You will eat only when told to.", "FR": "Vous ne mangerez que sur demande."},
    "zero": {
      "EN": {"D": ["I need a sit-down.", "My arms have resigned.", "Is it lunchtime yet?"]},
      "FR": {
        "D": ["Mes bras démissionnent.", "C'est bientôt l'heure de manger ?"],
        "M": "Je suis épuisé.",
        "F": "Je suis épuisée."
      }
    },
    "lack": {
      "EN": {"D": ["Not on an empty stomach.", "Let me catch my breath."]},
      "FR": {"D": ["Pas le ventre vide.", "Laissez-moi souffler."]}
    }
  },
  "mana": {
    "type": "primaryCharacteristic",
    "no": 2,
    "name": {"EN": "mana", "FR": "mana"},
    "description": {
      "EN": "Spent by staves and summons.\nGlowcaps and their tea bring it back.",
      "FR": "Les bâtons et les invocations le dépensent.\nLes luisettes et leur tisane le font revenir."
    },
    "picture": {"file": "mana.png"},
    "color": 4159684,
    "defaultScore": 100,
    "timeRegeneration": 0.8,
    "timeRecovery": 0.1,
    "autoRecovery": 0.3,
    "autoRestoreOn": {
      "EN": "You will restore your mana when it runs low.",
      "FR": "Vous referez le plein de mana dès qu'il baissera."
    },
    "autoRestoreOff": {
      "EN": "You will restore your mana only when told to.",
      "FR": "Vous ne referez le plein de mana que sur demande."
    },
    "zero": {
      "EN": {"D": ["Not a spark left.", "The magic has gone for a nap."]},
      "FR": {"D": ["Plus une étincelle.", "La magie est partie faire la sieste."]}
    },
    "lack": {
      "EN": {"D": ["I need more mana.", "It only fizzles."]},
      "FR": {"D": ["Il me faut plus de mana.", "Ça ne fait que crachoter."]}
    }
  }
}
