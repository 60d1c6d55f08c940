/*
 * Builds a complete small world in the constructor: records first, then the land, the AI, the
 * towns and the hero, so that a test can use it at once. A step that returns a failed `Result`
 * ends in an exception through `exiger`, and no half-built village is left behind. Tests then add
 * entities with `poser`, which shares their ownership through `_poses`, and reach the rest through
 * the public members. Those members depend on one another, so the order of their declarations
 * matters.
 */
#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/VirtualClock.h"
#include "tarvel/fiches/LireFiche.h"
#include "tarvel/jeuModele/Configuration.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Joueur.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::jeuModele {

/// The least content with which a town can feed, arm, house and defend itself over three epochs.
constexpr std::string_view FICHES_DU_VILLAGE = R"({
"grass": {"type": "ground", "speed": 1, "buildable": true},
"dawn": {"type": "age", "no": 0, "time": 100},
"noon": {"type": "age", "no": 1, "time": 200},
"dusk": {"type": "age", "no": 2, "time": 100},
"folk": {"type": "faction", "playableCharacters": true},
"health": {"type": "primaryCharacteristic", "no": 0, "defaultScore": 100, "timeRecovery": 0.1},
"stamina": {"type": "primaryCharacteristic", "no": 1, "defaultScore": 100, "timeRecovery": 0.1},
"attack": {"type": "secondaryCharacteristic", "defaultScore": 100},
"defense": {"type": "secondaryCharacteristic", "defaultScore": 100},
"work": {"type": "skill", "defaultScore": "attack"},
"woman": {"type": "playable", "sex": "F", "name": {"EN": "dalewoman"}, "width": 32, "height": 48, "health": 100,
          "attack": 100, "defense": 100, "speed": 8},

"wood": {"type": "ressource", "no": 0, "maxQuantity": {"work": 0.1}},
"plank": {"type": "ressource", "no": 1, "maxQuantity": {"work": 0.1}},
"berry": {"type": "ressource", "no": 2, "maxQuantity": {"work": 0.1}, "gain": {"health": 8, "stamina": 8}},
"coin": {"type": "ressource", "no": 3, "maxQuantity": "infinity"},
"tree": {"type": "landRessource", "width": 32, "height": 32, "build": {"buildable": true},
         "produce": [{"time": 1, "repeat": true, "gainRessource": {"wood": 2}}]},
"bush": {"type": "landRessource", "width": 32, "height": 32, "build": {"buildable": true},
         "produce": [{"time": 1, "repeat": true, "gainRessource": {"berry": 2}}]},
"deer": {"type": "animal", "width": 32, "height": 32, "health": 20, "defense": 100, "speed": 4},
"pony": {"type": "animal", "width": 32, "height": 32, "health": 20, "defense": 100, "speed": 4, "mount": true},

"site": {"type": "prebuild", "width": 48, "height": 48},
"hut": {"type": "house", "width": 48, "height": 48, "health": 100, "defense": 100,
        "build": {"buildable": true, "costRessource": {"wood": 4}, "prebuild": {"id": "site", "time": 2}}},
"cottage": {"type": "house", "age": 1, "width": 48, "height": 48, "health": 100, "defense": 100,
            "build": {"buildable": true, "costRessource": {"plank": 4}, "prebuild": {"id": "site", "time": 2}}},
"shrine": {"type": "resurrectTower", "width": 48, "height": 48, "health": 100, "defense": 100, "resurrectTime": 1,
           "healthResurrection": 1,
           "build": {"buildable": true, "costRessource": {"wood": 4}, "prebuild": {"id": "site", "time": 2}}},
"tower": {"type": "defenseTower", "category": "defenseTower", "width": 48, "height": 48, "health": 100, "defense": 100,
          "attack": 100, "range": 200, "missile": "dart",
          "build": {"buildable": true, "costRessource": {"wood": 4}, "prebuild": {"id": "site", "time": 2}}},
"wall": {"type": "wall", "width": 32, "height": 32, "health": 100, "defense": 100},
"golem": {"type": "buildingMonster", "width": 40, "height": 60, "health": 100, "attack": 100, "defense": 100,
          "speed": 4, "repair": {"health": 10, "time": 1}},
"lair": {"type": "dungeon", "width": 96, "height": 96, "health": 100, "defense": 100},
"sawmill": {"type": "workshop", "title": {"EN": "Saw"}, "width": 48, "height": 48, "health": 100, "defense": 100,
            "build": {"buildable": true, "costRessource": {"wood": 4}, "prebuild": {"id": "site", "time": 2}},
            "produce": [{"time": 1, "repeat": true, "costRessource": {"wood": 1}, "gainRessource": {"plank": 1}}]},
"forge": {"type": "workshop", "title": {"EN": "Forge"}, "width": 48, "height": 48, "health": 100, "defense": 100,
          "build": {"buildable": true, "costRessource": {"wood": 4}, "prebuild": {"id": "site", "time": 2}},
          "produce": [{"time": 1, "costRessource": {"plank": 2}, "gainItem": {"bow": 1}},
                      {"time": 1, "costRessource": {"wood": 1}, "gainItem": {"arrows": 30}},
                      {"time": 1, "costRessource": {"wood": 3}, "gainItem": {"club": 1}},
                      {"time": 1, "costRessource": {"wood": 1}, "gainItem": {"vest": 1}},
                      {"time": 1, "costRessource": {"berry": 1}, "gainItem": {"salve": 1}},
                      {"time": 1, "costRessource": {"berry": 1}, "gainItem": {"tonic": 1}},
                      {"time": 1, "costRessource": {"wood": 1}, "gainItem": {"sling": 1}},
                      {"time": 1, "costRessource": {"plank": 1}, "gainItem": {"axe": 1}}]},
"barracks": {"type": "barrack", "title": {"EN": "Drill"}, "width": 48, "height": 48, "health": 100, "defense": 100,
             "build": {"buildable": true, "costRessource": {"wood": 4}, "prebuild": {"id": "site", "time": 2}},
             "produce": [{"time": 1, "costRessource": {"wood": 2}, "createCharacter": {"guard": 1}}]},

"dart": {"type": "missile", "width": 8, "height": 8, "speed": 24},
"bow": {"type": "item", "category": "weapon", "equip": true, "range": 200, "missile": "dart",
        "bonus": {"attack": {"work": 1}}, "attack": {"costItem": {"arrows": 1}}},
"arrows": {"type": "item", "category": "arrows", "equip": true, "maxQuantity": {"work": 1}},
"club": {"type": "item", "category": "weapon", "equip": true, "bonus": {"attack": {"work": 1}}},
"sling": {"type": "item", "category": "weapon", "age": 1, "equip": true, "oneHand": true, "range": 100, "missile": "dart",
          "bonus": {"attack": {"work": 1}}, "attack": {"costPrimaryCharacteristic": {"stamina": 1}}},
"axe": {"type": "item", "category": "weapon", "age": 1, "equip": true, "range": 99, "bonus": {"attack": {"work": 2}}},
"vest": {"type": "item", "category": "body", "equip": true, "bonus": {"defense": 10}},
"salve": {"type": "item", "category": "potion", "maxQuantity": {"work": 0.1},
          "use": {"quantity": -1, "gainPrimaryCharacteristic": {"health": {"attack": 0.5}}}},
"tonic": {"type": "item", "category": "edible", "maxQuantity": {"work": 0.1},
          "use": {"quantity": -1, "gainPrimaryCharacteristic": {"stamina": {"attack": 0.5}}}},

"wolf": {"type": "monster", "rate": 1, "width": 40, "height": 32, "health": 50, "attack": 50, "defense": 100, "speed": 6},
"troll": {"type": "monster", "rate": 1000, "age": 1, "width": 20, "height": 64, "health": 80, "attack": 50,
          "defense": 100, "speed": 4},
"guard": {"type": "monster", "width": 32, "height": 48, "health": 100, "attack": 100, "defense": 100, "speed": 6},
"archer": {"type": "monster", "width": 32, "height": 48, "health": 100, "attack": 100, "defense": 100, "speed": 6,
           "range": 200, "missile": "dart"},
"medic": {"type": "monster", "ai": "healer", "width": 32, "height": 48, "health": 100, "attack": 100, "defense": 100,
          "speed": 6, "range": 60}
})";

/// A bare meadow with its towns, and a hero who stands idle in a corner, on the virtual clock. Nothing that is put on
/// it decides by itself unless told to, so a test can ask for one decision and look at the result.
class Village {
public:
    // The two texts are views, parsed while the constructor runs; what they point to must stay
    // valid until it returns. By default the land has 64 by 48 tiles, 3072 in all.
    struct Reglages {
        std::string_view retouches = "{}"; ///< A merge patch over the records; null removes one.
        // A JSON array with one object for each town; the default asks for a single town with no
        // settings of its own.
        std::string_view villes = "[{}]";
        int largeur = 64; ///< In tiles.
        int hauteur = 48;
        // Seeds the event loop, so tests that need another course of chance can choose another
        // value.
        std::uint64_t graine = 1;
    };

    // A constructor of its own rather than a default argument: GCC and Clang refuse `Reglages{}`
    // as a default argument here, since the initialisers of the nested struct are needed before
    // the enclosing class is complete.
    Village() : Village(Reglages{}) {}

    // Only the loop needs an argument from the settings. The other members are built by their own
    // initialisers, so the world and its references are ready when the body starts.
    explicit Village(const Reglages& reglages) : boucle(horloge, reglages.graine)
    {
        charger_fiches(reglages.retouches);
        // Both sides are widened before the multiplication, so that the product is not computed in
        // `int`.
        const auto nbCases = static_cast<std::size_t>(reglages.largeur) * static_cast<std::size_t>(reglages.hauteur);
        // The vector is filled with zeros, so each tile has the value 0. Its length must match the
        // width times the height given beside it. The records are passed along, which is why they
        // are loaded first.
        exiger(monde.terrain().init({reglages.largeur, reglages.hauteur, std::vector<std::int8_t>(nbCases)},
                                    monde.donnees()));
        ia.init0();

        // Only the hero and the empty sections are fixed here; the towns come from the settings
        // and are added before the configuration is read.
        Json config = Json::parse(R"({"persos": [{"name": "Ada", "race": "woman"}], "waves": {}, "land": {}})");
        config["towns"] = Json::parse(reglages.villes);
        const auto lue = Configuration::lire(config, monde);
        // Must come before `*lue`: a failed result holds no configuration to dereference.
        exiger(lue);
        persos.charger_villes(*lue);
        // The hero is made from the same JSON entry that the configuration was read from, so the
        // name and the race are written in one place. The race "woman" has to remain among the
        // records, even after a patch.
        persos.creer_joueur(config["persos"][0], {16, 48}, 0);
        persos.actualiser_epoques();
    }

    // For a test that wants to know whether a record exists; the result may be null and has to be
    // checked.
    const Fiche* fiche(std::string_view id) const { return monde.donnees().trouver(id); }
    /// The same, for a record that the test cannot do without: one that the village lacks fails the test with its id.
    const Fiche& exiger_fiche(std::string_view id) const
    {
        const Fiche* trouvee = fiche(id);
        if (!trouvee) {
            throw std::invalid_argument("no record \"" + std::string(id) +
                                        "\" in the village: add it to FICHES_DU_VILLAGE (tests/support/Village.h) or "
                                        "to the test's own records");
        }
        return *trouvee;
    }
    // Reads the registry's pointer at each call, so it follows the player held there at that
    // moment. There must be one, since the pointer is not checked.
    Joueur& heros() const { return *persos.joueur; }

    /// The registry keeps the entity only while it lives; the village keeps it readable to the end. A record that is
    /// missing, or that the factory makes nothing of, fails the test with its id.
    template <typename Classe = Vivant>
    Classe& poser(std::string_view id, const Naissance& naissance)
    {
        // A missing record throws before the factory is called, so the null tested below can only
        // come from the factory itself.
        Perso* fait = persos.creer_perso(exiger_fiche(id), naissance);
        if (!fait) {
            throw std::invalid_argument("the factory makes nothing of the record \"" + std::string(id) + "\"");
        }
        // Shares the ownership before the cast, so the entity is already kept if the cast throws.
        // The vector may grow freely: it moves its pointers, not the entities, and references
        // returned earlier stay valid.
        _poses.push_back(share(*fait));
        // A cast to a reference cannot give null. When the entity is not a `Classe`, it throws
        // `std::bad_cast`, so a test that asks for the wrong type stops here.
        return dynamic_cast<Classe&>(*_poses.back());
    }

    template <typename Classe = Vivant>
    Classe& poser(std::string_view id, double x, double y, int equipe = SANS_EQUIPE)
    {
        // The fields of `Naissance` that are not named keep their defaults; a test that needs
        // others calls the overload above.
        return poser<Classe>(id, {.position = {x, y}, .equipe = equipe});
    }

    // Members are built from top to bottom and destroyed in reverse. The loop needs the clock, the
    // world needs the loop, and the two references need the world, so none of these lines can move
    // above what it uses.
    VirtualClock horloge;
    EventLoop boucle;
    Monde monde{boucle};
    Persos& persos = monde.persos();
    IA& ia = monde.ia();

private:
    // Accepts a `Result` of whatever type and looks only at success or failure, turning an error
    // into an exception with the same message. The value itself is left for the caller to take.
    template <typename T>
    static void exiger(const Result<T>& resultat)
    {
        if (!resultat) {
            throw std::invalid_argument(resultat.error().message);
        }
    }

    void charger_fiches(std::string_view retouches)
    {
        Json fiches = Json::parse(FICHES_DU_VILLAGE);
        // The patch merges objects key by key but replaces arrays whole. `{"wolf": {"speed": 9}}`
        // changes one number and keeps the rest of the wolf, whereas a new "produce" for the forge
        // must list all the recipes that are wanted.
        fiches.merge_patch(Json::parse(retouches));
        for (auto& [id, source] : fiches.items()) {
            // The records carry their id only as their key, so it is copied inside before the
            // reading. `source` is a reference into `fiches`, and an "id" written in a patch is
            // overwritten.
            source["id"] = id;
            Result<Fiche> lue = fiches::lire_fiche(source);
            // Stops at the first record that cannot be read, before the result is dereferenced and
            // moved from.
            exiger(lue);
            monde.donnees().ajouter_donnee(std::make_shared<const Fiche>(std::move(*lue)));
        }
        // The names and titles in the records are given under "EN". The language is set before the
        // data are finalised, and that happens only once the last record has been added.
        monde.donnees().langue = "EN";
        monde.donnees().finaliser();
    }

    // Declared last, so these shares are released first, while the world, the loop and the clock
    // still exist.
    std::vector<std::shared_ptr<Perso>> _poses;
};

} // namespace tarvel::jeuModele
