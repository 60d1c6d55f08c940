{
  "screens": {
    "loading": {
      "title": "Loading…"
    },
    "mainMenu": {
      "campaign": "Campaign",
      "customGame": "Custom game",
      "skirmish": "Skirmish",
      "loadGame": "Load a world",
      "creditsButton": "Credits",
      "optionButton": "Settings",
      "websiteButton": "Web site",
      "quitButton": "Quit"
    },
    "credits": {
      "title": "Credits",
      "backButton": "Back",
      "text1": "Design and programming",
      "text2": "Typefaces",
      "text3": "Music and sounds",
      "text4": "Pictures and maps",
      "text5": "With thanks to the authors of"
    },
    "customGame": {
      "title": "Custom game",
      "optionButton": "Settings",
      "backButton": "Back",
      "selectCharacter": "Hero",
      "settingWaves": "Monster waves",
      "settingTown": "Town",
      "settingLand": "Land",
      "currentMap": "Map",
      "playButton": "Play",
      "errCharacter": "Choose a hero first."
    },
    "skirmish": {
      "title": "Skirmish",
      "settingTownsNumber": "Number of towns",
      "settingTowns": "Towns and teams",
      "towns": "towns"
    },
    "campaign": {
      "title": "Campaign",
      "backButton": "Back",
      "selectCharacter": "Hero",
      "playButton": "Play",
      "errCharacter": "Choose a hero first.",
      "difficulties": [
        "Easy",
        "Normal",
        "Hard",
        "Heroic",
        "Epic",
        "Legendary"
      ]
    },
    "loadGame": {
      "title": "Load a world",
      "backButton": "Back",
      "selectCharacter": "Hero",
      "deleteButton": "Delete",
      "playButton": "Play",
      "errCharacter": "Choose a hero first.",
      "errWorld": "Choose a world first.",
      "errVersion": "This world is damaged, or was saved by another version of the game."
    },
    "settingWaves": {
      "title": "Monster waves",
      "backButton": "Back",
      "validateButton": "Confirm",
      "firstWaveTimer": "Minutes before the first wave",
      "wavesCount": "Number of waves",
      "wavesTimer": "Minutes between waves",
      "monsterInFirstWave": "Monsters in the first wave",
      "additionnalMonsters": "Extra monsters in each new wave",
      "gameTime": "Length of the game",
      "h": "h",
      "m": "min",
      "monstersNumber": "Monsters in all",
      "unlimited": "unlimited",
      "noMonster": "none",
      "directions": {
        "label": "The waves come from",
        "random": "Any side",
        "top": "The north",
        "bottom": "The south",
        "left": "The west",
        "right": "The east"
      }
    },
    "settingTown": {
      "title": "Town",
      "backButton": "Back",
      "validateButton": "Confirm",
      "townsfolk": "Townsfolk",
      "startingRessources": "Starting resources",
      "startingAge": "First epoch",
      "endingAge": "Last epoch",
      "speedAge": "Speed of the epochs"
    },
    "settingTowns": {
      "title": "Towns and teams",
      "backButton": "Back",
      "validateButton": "Confirm",
      "randomNation": "random",
      "townsfolk": "Townsfolk",
      "nation": "Nation",
      "equip": "Team",
      "startingRessources": "Resources",
      "startingAge": "First epoch",
      "endingAge": "Last epoch",
      "speedAge": "Speed"
    },
    "settingLand": {
      "title": "Land",
      "backButton": "Back",
      "validateButton": "Confirm",
      "ressources": "Natural resources",
      "selectMap": "Choose a map"
    },
    "selectMap": {
      "title": "Choose a map",
      "backButton": "Back"
    },
    "createCharacter": {
      "promptName": "Name your hero",
      "race": "People",
      "gender": "Sex",
      "male": "Male",
      "female": "Female",
      "job": "Trade",
      "noJob": "None",
      "expertise": "Expertise",
      "noExpertise": "None",
      "startingCharacteristics": "Starting characteristics",
      "startingSkills": "Starting skills",
      "notifications": "Trade and expertise are a head start: every skill grows with use.",
      "validateButton": "Create",
      "backButton": "Back",
      "errName": "Type a name for your hero: not too long, without / \\ : * ? \" < > | and not ending with a space or a full stop.",
      "errAlready": "A hero already bears this name.",
      "errRace": "Choose a people for your hero."
    },
    "selectCharacter": {
      "title": "Choose a hero",
      "backButton": "Back",
      "validateButton": "Confirm",
      "createButton": "New hero",
      "customizeButton": "Change appearance",
      "deleteButton": "Delete a hero",
      "level": "Level",
      "errRace": "This hero's people is no longer part of the game.",
      "errFile": "This hero's file cannot be read."
    },
    "deleteCharacter": {
      "title": "Delete a hero",
      "backButton": "Back",
      "confirmButton": "Delete"
    },
    "customizeCharacter": {
      "title": "Appearance",
      "validateButton": "Confirm",
      "preview": "Preview"
    }
  },
  "options": {
    "title": "Settings",
    "backButton": "Back",
    "validateButton": "Confirm",
    "game": "Game",
    "graphics": "Graphics",
    "audio": "Sound",
    "language": "Language",
    "townsfolkLimit": "Townsfolk limit",
    "monstersLimit": "Monster limit",
    "soldiersLimit": "Soldier limit",
    "unlockLimit": "Unlock the limits",
    "unlockLimitWarning": "Very large crowds can slow the game down. Lower the limits again if it stutters.",
    "soldiersNotifications": "Soldiers are limited to half the monsters.",
    "charactersQuality": "Character quality",
    "landQuality": "Land quality",
    "graphicsWarning": "Higher qualities need more memory and make games slower to load.",
    "displayNight": "Show the night",
    "fullScreen": "Full screen",
    "default": "Default qualities",
    "soundEffects": "Sound effects",
    "musics": "Music",
    "notifications": "Applies to the next game, or when Tarvel is next started.",
    "saveWorld": {
      "label": "Automatic save",
      "off": "Never",
      "minutes": "minutes"
    }
  },
  "game": {
    "epilogue": {
      "quitButton": "The end"
    }
  }
}
