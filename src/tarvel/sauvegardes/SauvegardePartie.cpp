/*
 * Loads the set-up record of one edition, repairs its known groups and writes it back to the same
 * file. Each helper mends one group in place, replacing what has the wrong type and keeping what
 * is usable. The number of epochs comes from the loaded content, so `charger` has to wait for it.
 */
#include "tarvel/sauvegardes/SauvegardePartie.h"

#include "platform/core/Numbers.h"
#include "tarvel/sauvegardes/Fichiers.h"

namespace tarvel::sauvegardes {

namespace {

void completer_vagues(Json& vagues)
{
    completer_nombre(vagues, "first", 5);
    completer_nombre(vagues, "count", 8);
    completer_nombre(vagues, "timer", 5);
    completer_nombre(vagues, "nbMonsters", 10);
    completer_nombre(vagues, "supMonsters", 5);
    completer_nombre(vagues, "direction", 0);
}

void completer_ville(Json& ville, int nbEpoques)
{
    const Json defaut = SauvegardePartie::ville_par_defaut(nbEpoques);
    if (!ville.is_object())
        ville = Json::object();
    // The default town decides which keys are filled, so a number added there is completed here
    // too.
    for (const auto& [cle, valeur] : defaut.items())
        completer_nombre(ville, cle.c_str(), valeur);
    // With 5 epochs, an age of 9 becomes 4 and one of -1 becomes 0. `nbEpoques` must be at least
    // 1, or the upper bound falls below the lower.
    for (const char* cle : {"startingAge", "endingAge"})
        ville[cle] = bounded(json::integer(ville, cle), 0, nbEpoques - 1);
}

void completer_villes(Json& villes, int nbEpoques)
{
    // The single null is the first town, which the loop then fills with defaults.
    if (!villes.is_array() || villes.empty())
        villes = Json::array({nullptr});
    // The menus give the other towns their own defaults.
    for (Json& ville : villes) {
        if (ville.is_object() || &ville == &villes.front())
            completer_ville(ville, nbEpoques);
        else
            ville = nullptr;
    }
}

void completer_terrain(Json& terrain)
{
    if (!json::get(terrain, "map").is_string())
        terrain["map"] = "";
    if (!json::get(terrain, "mapVersus").is_array())
        terrain["mapVersus"] = Json::array();
    completer_nombre(terrain, "ressources", 100);
}

} // namespace

Json SauvegardePartie::ville_par_defaut(int nbEpoques)
{
    return {{"characters", 20},           {"faction", 0}, {"startingRessources", 0}, {"startingAge", 0},
            {"endingAge", nbEpoques - 1}, {"speedAge", 1}};
}

void SauvegardePartie::charger(bool ondrak, int nbEpoques)
{
    // Remembered so that `sauver` writes to the file that was read.
    _fichier = ondrak ? "saves/gameOndrak.sav" : "saves/game.sav";
    data = lire_preferences(_stockage, _fichier);
    completer_vagues(json::group(data, "waves"));
    completer_nombre(data, "nbTowns", 2);
    // Indexing a missing key inserts a null, which the helper then turns into a town.
    completer_ville(data["town"], nbEpoques);
    completer_villes(data["towns"], nbEpoques);
    completer_terrain(json::group(data, "land"));
}

void SauvegardePartie::sauver(StorageFolder::Done fin)
{
    _stockage.write(_fichier, octets_json(data), std::move(fin));
}

} // namespace tarvel::sauvegardes
