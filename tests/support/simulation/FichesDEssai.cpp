/*
 * Supplies the JSON that simulation tests start from: the records, a game configuration and the
 * interface texts. The records are kept as text in groups that refer to one another by id, and
 * `fiches_d_essai` joins them into one object, completing each building with the shared values.
 * Each function builds a new value, so a caller may change what it receives without affecting the
 * next one.
 */
#include "support/simulation/FichesDEssai.h"

namespace tarvel::essais {

using platform::Json;

namespace {

// Numbers under "no" start again from 0 for each type that has them: the grounds have 0 and 1, the
// ages 0 to 2. "strength" and "labour" name each other, and "horde" names the "lair" of `DECOR`,
// so renaming an id means following it through the other groups.
constexpr const char* REGLES = R"({
"grass": {"type": "ground", "no": 0, "speed": 1, "buildable": true},
"water": {"type": "ground", "no": 1, "speed": 0.5, "translateY": 8},
"age0": {"type": "age", "no": 0, "time": 100},
"age1": {"type": "age", "no": 1, "time": 200, "message": {"EN": "Second age"}},
"age2": {"type": "age", "no": 2, "time": 300, "message": {"EN": "Third age"}},
"people": {"type": "faction", "no": 0, "playableCharacters": true},
"horde": {"type": "faction", "no": 1, "dungeon": "lair"},
"health": {"type": "primaryCharacteristic", "no": 0, "name": {"EN": "Health"}, "defaultScore": 100, "timeRecovery": 0.1},
"energy": {"type": "primaryCharacteristic", "no": 1, "name": {"EN": "Energy"}, "defaultScore": 100, "timeRecovery": 0.1},
"attack": {"type": "secondaryCharacteristic", "name": {"EN": "Attack"}, "defaultScore": 100},
"defense": {"type": "secondaryCharacteristic", "name": {"EN": "Defence"}, "defaultScore": 100},
"strength": {"type": "secondaryCharacteristic", "name": {"EN": "Strength"}, "defaultScore": 100, "skills": ["labour"]},
"labour": {"type": "skill", "name": {"EN": "Métier"}, "defaultScore": "strength"},
"hit": {"type": "effect", "sound": "hit.mp3"},
"spark": {"type": "effect"}
})";

// "trinket" has nothing but its type, which makes it the case of an item without any optional key.
// "sword" is tied to the buildings: the "forge" both produces it and appears in its upgrade, which
// yields "pack".
constexpr const char* BIENS = R"({
"wood": {"type": "ressource", "no": 0, "maxQuantity": {"labour": 1}},
"stone": {"type": "ressource", "no": 1, "maxQuantity": "infinity"},
"food": {"type": "ressource", "no": 2, "maxQuantity": {"labour": 1}, "gain": {"energy": 10}},
"sword": {"type": "item", "equip": true, "category": "weapon", "oneHand": true, "effect": "hit",
          "bonus": {"attack": {"labour": 1}}, "recycle": {"quantity": 1, "gainRessource": {"wood": 2}},
          "upgrade": [{"workshop": "forge", "time": 1, "gainItem": {"pack": 1}}]},
"pack": {"type": "item", "equip": true, "category": "back", "bonus": {"labour": 100, "health": 100},
         "appearance": {"clothes": {"D": "pack.png", "no": 2}}},
"potion": {"type": "item", "category": "edible", "maxQuantity": {"labour": 0.1},
           "use": {"quantity": -1, "gainPrimaryCharacteristic": {"health": {"strength": 0.2}}}},
"trinket": {"type": "item"},
"haste": {"type": "item", "category": "boon", "bonus": {"speed": 2}},
"saddle": {"type": "item", "equip": true, "category": "mount", "speed": 20, "mount": {"y": -10}}
})";

// Several ids here are used elsewhere: "human" is the race in `config_d_essai`, "goblin" comes out
// of the "lair", "guard" out of the "barracks", and "arrow" is shot by the "shaman", the "tower"
// and the "turret". In the other direction, "deer" needs "carcass" and "horse" needs "saddle".
constexpr const char* CREATURES = R"({
"human": {"type": "playable", "sex": "M", "width": 32, "height": 48, "health": 100, "attack": 100, "defense": 100,
          "speed": 10, "attackEffect": "hit",
          "pictures": [{"clothes": {"nb": 2, "colors": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}}]},
"goblin": {"type": "monster", "rate": 1, "width": 32, "height": 32, "health": 50, "attack": 50, "defense": 100,
           "speed": 5, "attackEffect": "hit"},
"shaman": {"type": "monster", "rate": 1, "age": 2, "width": 32, "height": 32, "health": 50, "attack": 50, "defense": 100,
           "speed": 5, "attackEffect": "hit",
           "attacks": [{"attack": 50, "attackTime": 2, "range": 300, "missile": "arrow", "special": {"selfGuided": 0.2}}]},
"guard": {"type": "monster", "width": 32, "height": 48, "health": 100, "attack": 100, "defense": 100, "speed": 8,
          "attackEffect": "hit"},
"priest": {"type": "monster", "ai": "healer", "width": 32, "height": 48, "health": 60, "attack": 100, "defense": 100,
           "speed": 8, "range": 100, "healingEffect": "spark"},
"deer": {"type": "animal", "width": 32, "height": 32, "health": 20, "defense": 100, "speed": 4,
         "death": {"build": {"name": "carcass", "quantity": 2}}},
"cow": {"type": "animal", "width": 32, "height": 32, "health": 40, "defense": 100, "speed": 2, "quantity": 30,
        "produce": [{"time": 1, "gainRessource": {"food": 1}, "quantity": -1, "repeat": true}]},
"horse": {"type": "animal", "mount": true, "width": 32, "height": 32, "health": 40, "defense": 100, "speed": 6,
          "quantity": 1, "produce": [{"time": 1, "gainItem": {"saddle": 1}, "quantity": -1}]},
"arrow": {"type": "missile", "width": 16, "height": 16, "speed": 20, "attackEffect": "hit"}
})";

// The two prebuilds serve different things: "sapling" comes before a "tree", while "site" is named
// by `BATIMENT` and so comes before the buildings. "rock" gives no "quantity", unlike "tree" and
// "carcass".
constexpr const char* DECOR = R"({
"tree": {"type": "landRessource", "rate": 1, "width": 32, "height": 32, "visualHeight": 96, "quantity": 20,
         "produce": [{"time": 1, "gainRessource": {"wood": 1}, "quantity": -1, "repeat": true}],
         "build": {"costRessource": {"wood": 2}, "bonusSkill": "labour", "prebuild": {"id": "sapling", "time": 10, "anim": "grow"}}},
"rock": {"type": "landRessource", "width": 32, "height": 32,
         "produce": [{"time": 1, "gainRessource": {"stone": 1}, "repeat": true}]},
"carcass": {"type": "landRessource", "width": 32, "height": 16, "quantity": 5,
            "produce": [{"time": 1, "gainRessource": {"food": 1}, "quantity": -1, "repeat": true}]},
"sapling": {"type": "prebuild", "width": 32, "height": 32},
"site": {"type": "prebuild", "width": 32, "height": 32, "steps": 4, "defense": 100},
"lair": {"type": "dungeon", "width": 64, "height": 64, "health": 500, "defense": 100,
         "spawn": {"interval": 60, "monsters": ["goblin"], "baseNumber": 2, "coefPopulation": 1}}
})";

/// Each of these also gets the keys of `BATIMENT` that it does not have.
constexpr const char* BATIMENTS = R"({
"hut": {"type": "house", "bonus": {"energy": 50}},
"wall": {"type": "wall"},
"forge": {"type": "workshop", "title": {"EN": "Forge"},
          "produce": [{"time": 1, "costRessource": {"wood": 4}, "gainItem": {"sword": 1}},
                      {"time": 1, "costRessource": {"food": 1}, "gainItem": {"potion": 1}}]},
"farm": {"type": "workshop", "quantity": 50,
         "produce": [{"time": 1, "gainRessource": {"food": 1}, "quantity": -1, "repeat": true}]},
"barracks": {"type": "barrack", "title": {"EN": "Barracks"},
             "produce": [{"time": 1, "costRessource": {"food": 1}, "createCharacter": {"guard": 1}}]},
"tower": {"type": "defenseTower", "attack": 100, "range": 300, "missile": "arrow", "attackDY": -16},
"turret": {"type": "defenseTower", "attack": 100, "attackTime": 1, "range": 300, "missile": "arrow",
           "rotateTower": {"speed": 0.3, "y": -16, "length": 10, "effect": "spark"}},
"shrine": {"type": "resurrectTower", "resurrect": 3, "resurrectTime": 1, "healthResurrection": 0.5,
           "effectResurrection": "spark"},
"golem": {"type": "buildingMonster", "attack": 100, "speed": 4, "attackEffect": "hit"}
})";

// None of the entries in `BATIMENTS` overrides these keys, so each building measures 32 by 32 and
// costs 6 wood and 4 stone. A change here reaches all of them.
constexpr const char* BATIMENT = R"({
"width": 32, "height": 32, "health": 100, "defense": 100,
"build": {"buildable": true, "costRessource": {"wood": 6, "stone": 4}, "prebuild": {"id": "site", "time": 0.5}},
"repair": {"health": 10, "time": 0.5, "costRessource": {"wood": 1}}
})";

} // namespace

Json fiches_d_essai()
{
    Json fiches = Json::object();
    for (const char* groupe : {REGLES, BIENS, CREATURES, DECOR}) {
        // Copies the group's ids into the result. An id present in two groups would keep only the
        // later record, so ids must be unique across the groups.
        fiches.update(Json::parse(groupe));
    }
    // Needs a name of its own: `items()` refers to the object it is called on, and a temporary in
    // the loop's header could be gone before the first turn.
    const Json batiments = Json::parse(BATIMENTS);
    for (const auto& [id, particularites] : batiments.items()) {
        fiches[id] = Json::parse(BATIMENT);
        // The building's own keys go in last and win over the shared ones. Only the top level is
        // merged: a building with its own "build" would replace that whole object, cost and
        // prebuild included. "hut" ends up with eight keys, two of its own and six shared.
        fiches[id].update(particularites);
    }
    return fiches;
}

Json config_d_essai()
{
    // One hero, one town with one character and a wave count of 0. The race must be the id of a
    // playable record in `CREATURES`.
    return Json::parse(R"({"persos": [{"name": "Ada", "race": "human"}], "towns": [{"characters": 1}],
                           "waves": {"count": 0}, "land": {}})");
}

Json textes_d_essai()
{
    // Starts as null and becomes an object at the first assignment by key.
    Json textes;
    for (const char* cle :
         {"noSpace", "noTarget", "noResurrect", "levelUpSkill", "levelUpCharacteristic", "deathM", "deathF",
          "resurrectionM", "resurrectionF", "waveComingUp", "waveComingDown", "waveComingLeft", "waveComingRight"}) {
        // Each text is its own key, so a test can recognise a message by its id, whatever the real
        // wording: "noSpace" reads "noSpace". Code that looks up another key needs it added to the
        // list above.
        textes[cle] = cle;
    }
    return textes;
}

} // namespace tarvel::essais
