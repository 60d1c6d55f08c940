{
  "screens": {
    "loading": {
      "title": "Chargement…"
    },
    "mainMenu": {
      "campaign": "Campagne",
      "customGame": "Partie personnalisée",
      "skirmish": "Escarmouche",
      "loadGame": "Charger un monde",
      "creditsButton": "Crédits",
      "optionButton": "Options",
      "websiteButton": "Site web",
      "quitButton": "Quitter"
    },
    "credits": {
      "title": "Crédits",
      "backButton": "Retour",
      "text1": "Conception et programmation",
      "text2": "Polices de caractères",
      "text3": "Musique et sons",
      "text4": "Images et cartes",
      "text5": "Merci aux auteurs de"
    },
    "customGame": {
      "title": "Partie personnalisée",
      "optionButton": "Options",
      "backButton": "Retour",
      "selectCharacter": "Héros",
      "settingWaves": "Vagues de monstres",
      "settingTown": "Ville",
      "settingLand": "Terrain",
      "currentMap": "Carte",
      "playButton": "Jouer",
      "errCharacter": "Choisissez d'abord un héros."
    },
    "skirmish": {
      "title": "Escarmouche",
      "settingTownsNumber": "Nombre de villes",
      "settingTowns": "Villes et équipes",
      "towns": "villes"
    },
    "campaign": {
      "title": "Campagne",
      "backButton": "Retour",
      "selectCharacter": "Héros",
      "playButton": "Jouer",
      "errCharacter": "Choisissez d'abord un héros.",
      "difficulties": [
        "Facile",
        "Normal",
        "Difficile",
        "Héroïque",
        "Épique",
        "Légendaire"
      ]
    },
    "loadGame": {
      "title": "Charger un monde",
      "backButton": "Retour",
      "selectCharacter": "Héros",
      "deleteButton": "Supprimer",
      "playButton": "Jouer",
      "errCharacter": "Choisissez d'abord un héros.",
      "errWorld": "Choisissez d'abord un monde.",
      "errVersion": "Ce monde est endommagé, ou vient d'une autre version du jeu."
    },
    "settingWaves": {
      "title": "Vagues de monstres",
      "backButton": "Retour",
      "validateButton": "Valider",
      "firstWaveTimer": "Minutes avant la première vague",
      "wavesCount": "Nombre de vagues",
      "wavesTimer": "Minutes entre deux vagues",
      "monsterInFirstWave": "Monstres de la première vague",
      "additionnalMonsters": "Monstres en plus à chaque vague",
      "gameTime": "Durée de la partie",
      "h": "h",
      "m": "min",
      "monstersNumber": "Monstres en tout",
      "unlimited": "illimitée",
      "noMonster": "aucun",
      "directions": {
        "label": "Les vagues viennent",
        "random": "De partout",
        "top": "Du nord",
        "bottom": "Du sud",
        "left": "De l'ouest",
        "right": "De l'est"
      }
    },
    "settingTown": {
      "title": "Ville",
      "backButton": "Retour",
      "validateButton": "Valider",
      "townsfolk": "Villageois",
      "startingRessources": "Ressources de départ",
      "startingAge": "Première époque",
      "endingAge": "Dernière époque",
      "speedAge": "Vitesse des époques"
    },
    "settingTowns": {
      "title": "Villes et équipes",
      "backButton": "Retour",
      "validateButton": "Valider",
      "randomNation": "au hasard",
      "townsfolk": "Villageois",
      "nation": "Peuple",
      "equip": "Équipe",
      "startingRessources": "Ressources",
      "startingAge": "Première époque",
      "endingAge": "Dernière époque",
      "speedAge": "Vitesse"
    },
    "settingLand": {
      "title": "Terrain",
      "backButton": "Retour",
      "validateButton": "Valider",
      "ressources": "Ressources naturelles",
      "selectMap": "Choisir une carte"
    },
    "selectMap": {
      "title": "Choisir une carte",
      "backButton": "Retour"
    },
    "createCharacter": {
      "promptName": "Nommez votre héros",
      "race": "Peuple",
      "gender": "Sexe",
      "male": "Homme",
      "female": "Femme",
      "job": "Métier",
      "noJob": "Aucun",
      "expertise": "Expertise",
      "noExpertise": "Aucune",
      "startingCharacteristics": "Caractéristiques de départ",
      "startingSkills": "Compétences de départ",
      "notifications": "Métier et expertise donnent de l'avance : toute compétence progresse à l'usage.",
      "validateButton": "Créer",
      "backButton": "Retour",
      "errName": "Donnez un nom à votre héros : pas trop long, sans / \\ : * ? \" < > | et sans espace ni point à la fin.",
      "errAlready": "Un héros porte déjà ce nom.",
      "errRace": "Choisissez un peuple pour votre héros."
    },
    "selectCharacter": {
      "title": "Choisir un héros",
      "backButton": "Retour",
      "validateButton": "Valider",
      "createButton": "Nouveau héros",
      "customizeButton": "Changer d'apparence",
      "deleteButton": "Supprimer un héros",
      "level": "Niveau",
      "errRace": "Le peuple de ce héros ne fait plus partie du jeu.",
      "errFile": "Le fichier de ce héros est illisible."
    },
    "deleteCharacter": {
      "title": "Supprimer un héros",
      "backButton": "Retour",
      "confirmButton": "Supprimer"
    },
    "customizeCharacter": {
      "title": "Apparence",
      "validateButton": "Valider",
      "preview": "Aperçu"
    }
  },
  "options": {
    "title": "Options",
    "backButton": "Retour",
    "validateButton": "Valider",
    "game": "Jeu",
    "graphics": "Graphismes",
    "audio": "Son",
    "language": "Langue",
    "townsfolkLimit": "Limite de villageois",
    "monstersLimit": "Limite de monstres",
    "soldiersLimit": "Limite de soldats",
    "unlockLimit": "Débloquer les limites",
    "unlockLimitWarning": "De très grandes foules peuvent ralentir le jeu. Baissez les limites s'il saccade.",
    "soldiersNotifications": "Les soldats sont limités à la moitié des monstres.",
    "charactersQuality": "Qualité des personnages",
    "landQuality": "Qualité du terrain",
    "graphicsWarning": "Une qualité plus élevée demande plus de mémoire et allonge le chargement des parties.",
    "displayNight": "Afficher la nuit",
    "fullScreen": "Plein écran",
    "default": "Qualités par défaut",
    "soundEffects": "Bruitages",
    "musics": "Musique",
    "notifications": "S'applique à la prochaine partie ou au prochain lancement de Tarvel.",
    "saveWorld": {
      "label": "Sauvegarde automatique",
      "off": "Jamais",
      "minutes": "minutes"
    }
  },
  "game": {
    "epilogue": {
      "quitButton": "Fin"
    }
  }
}
