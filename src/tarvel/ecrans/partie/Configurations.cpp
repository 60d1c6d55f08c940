/*
 * Builds the JSON configuration that starts a game, from the set-up record for custom games and
 * skirmishes, or from a given configuration for missions and saved worlds. The first two also
 * write to the record: the map to play, and for a custom game the capped number of townsfolk. The
 * last two work on their own copy. All four end by putting the current hero in place of any
 * characters already listed.
 */
#include "tarvel/ecrans/partie/Configurations.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace tarvel::ecrans {

namespace {

/// The player sets the land resources for a map of 64 x 64 tiles.
constexpr double SURFACE_DE_REFERENCE = 64 * 64;

void placer_heros(Json& config, std::string_view heros)
{
    config["persos"] = Json::array({Json{{"name", heros}, {"race", ""}}});
}

// Settles the map in the record itself, then returns a copy whose resources are scaled to the
// map's area. With 100 set by the player, a map of 128 x 128 tiles gets 100 * 16384 / 4096 = 400.
Json configurer_terrain(Json& reglages, const ChoixPartie& choix, int nbVilles)
{
    Json& terrainRegle = json::group(reglages, "land");
    const std::string choisie = carte_choisie(reglages, nbVilles);
    if (choisie.empty())
        terrainRegle.erase("map");
    else // The preview falls back to the random map when it cannot load the chosen one: play what it shows.
        terrainRegle["map"] = choix.carte == CARTE_ALEATOIRE ? choix.carte : choisie;

    // A copy, so that the player's own figure stays in the record: scaling it there would multiply
    // it again at every game.
    Json terrain = terrainRegle;
    terrain["ressources"] = json::number(terrain, "ressources") * choix.surface / SURFACE_DE_REFERENCE;
    return terrain;
}

/// A site found on an earlier map may lie off the next one.
Json sans_emplacement(Json ville)
{
    ville.erase("x");
    ville.erase("y");
    return ville;
}

// Makes a town for a row that the record lacks, after the model of the first row. Settings missing
// from the model stay missing here too, and the townsfolk are cut to the town's share of the
// limit.
Json ville_par_defaut(const Json& modele, int equipe, int limite)
{
    Json ville = {{"characters", std::min(json::integer(modele, "characters"), limite)}};
    for (const char* cle : {"startingRessources", "startingAge", "endingAge", "speedAge"}) {
        if (const Json& valeur = json::get(modele, cle); !valeur.is_null())
            ville[cle] = valeur;
    }
    ville["faction"] = 0;
    ville["equip"] = equipe;
    return ville;
}

/// Teams index the towns, but a row saved for a larger skirmish may name one past the last. Each such team takes a
/// number that no other uses; there is always one, since there are no more teams than towns.
void renumeroter_equipes(Json& villes)
{
    const int nbVilles = static_cast<int>(villes.size());
    const auto valide = [&](int equipe) { return equipe >= 0 && equipe < nbVilles; };
    std::vector<bool> prise(villes.size());
    for (int i = 0; i < nbVilles; ++i) {
        // A town without a team counts as being in the team of its own index, here and in the
        // second pass.
        if (const int equipe = json::integer(villes[i], "equip", i); valide(equipe))
            prise[equipe] = true;
    }

    // From old number to new, so that towns allied under an invalid number stay allied: teams 0,
    // 5, 5 among three towns become 0, 1, 1.
    std::map<int, int> nouvelles;
    for (int i = 0; i < nbVilles; ++i) {
        const int equipe = json::integer(villes[i], "equip", i);
        if (valide(equipe))
            continue;
        if (!nouvelles.contains(equipe)) {
            const auto libre = std::find(prise.begin(), prise.end(), false);
            *libre = true;
            nouvelles[equipe] = static_cast<int>(libre - prise.begin());
        }
        villes[i]["equip"] = nouvelles[equipe];
    }
}

// A missing or non-numeric value is left alone rather than created.
void multiplier(Json& objet, const char* cle, double facteur)
{
    if (const auto valeur = json::as_number(json::get(objet, cle)))
        objet[cle] = *valeur * facteur;
}

} // namespace

// Skirmish maps are kept by number of towns, so each size remembers its own. Anything other than a
// string counts as no choice.
std::string carte_choisie(const Json& reglages, int nbVilles)
{
    const Json& terrain = json::get(reglages, "land");
    const Json& carte =
        nbVilles == 1 ? json::get(terrain, "mapDefault") : json::at(json::get(terrain, "mapVersus"), nbVilles);
    return carte.is_string() ? carte.get<std::string>() : std::string();
}

void retenir_carte(Json& reglages, int nbVilles, std::string_view carte)
{
    Json& terrain = json::group(reglages, "land");
    if (nbVilles == 1) {
        terrain["mapDefault"] = carte;
        return;
    }
    Json& cartes = terrain["mapVersus"];
    if (!cartes.is_array())
        cartes = Json::array();
    // Pads with empty names, which read back as no choice. A first map for 3 towns gives three
    // empty entries, then the map at index 3.
    while (std::ssize(cartes) <= nbVilles)
        cartes.push_back("");
    cartes[nbVilles] = carte;
}

Json configurer_partie_personnalisee(Json& reglages, const ChoixPartie& choix)
{
    Json& ville = json::group(reglages, "town");
    // The cap goes into the record, before the town is copied from it.
    if (json::integer(ville, "characters") > choix.limiteVillageois)
        ville["characters"] = choix.limiteVillageois;

    Json config = Json::object();
    config["towns"] = Json::array({sans_emplacement(ville)});
    config["waves"] = json::get(reglages, "waves");
    config["land"] = configurer_terrain(reglages, choix, 1);
    placer_heros(config, choix.heros);
    return config;
}

Json configurer_versus(Json& reglages, const ChoixPartie& choix, int nbVilles)
{
    const Json& lignes = json::get(reglages, "towns");
    Json villes = Json::array();
    for (int i = 0; i < nbVilles; ++i) {
        const Json& ligne = json::at(lignes, i);
        // Missing rows share the limit: with 100 townsfolk allowed and 4 towns, each gets at most
        // 25. Rows that exist are not capped here.
        villes.push_back(ligne.is_object()
                             ? sans_emplacement(ligne)
                             : ville_par_defaut(json::at(lignes, 0), i, choix.limiteVillageois / nbVilles));
    }
    renumeroter_equipes(villes);

    Json config = Json::object();
    config["towns"] = std::move(villes);
    // A skirmish has no waves of monsters, but the object must be there for
    // `configuration_complete`.
    config["waves"] = Json{{"count", 0}};
    config["land"] = configurer_terrain(reglages, choix, nbVilles);
    placer_heros(config, choix.heros);
    return config;
}

double multiplicateur_difficulte(int difficulte)
{
    constexpr std::array MULTIPLICATEURS{1.0, 1.5, 2.5, 4.0, 6.0, 10.0};
    // Kept within the table: 2 gives 2.5, and anything above 5 gives 10.
    return MULTIPLICATEURS[bounded<int>(difficulte, 0, MULTIPLICATEURS.size() - 1)];
}

Json configurer_mission(Json config, std::string_view chemin, int difficulte, std::string_view heros)
{
    Json& vagues = json::group(config, "waves");
    multiplier(vagues, "nbMonsters", multiplicateur_difficulte(difficulte));
    multiplier(vagues, "supMonsters", multiplicateur_difficulte(difficulte));

    Json& villes = config["towns"];
    // Starts at 1, so the first town keeps its townsfolk. The others grow by difficulty + 1, not
    // by the monsters' table: at difficulty 2, 10 become 30, while 20 monsters become 50.
    for (std::size_t i = 1; i < villes.size(); ++i) {
        if (const auto nombre = json::as_number(json::get(villes[i], "characters")))
            villes[i]["characters"] = to_int(*nombre * (difficulte + 1));
    }

    // Joined as is, so the path must end with its separator.
    json::group(config, "land")["map"] = std::string(chemin) + "map.png";
    placer_heros(config, heros);
    return config;
}

Json configurer_monde(Json config, std::string_view monde, std::string_view heros)
{
    config["world"] = monde;
    placer_heros(config, heros);
    return config;
}

// Checks only the shape: a first town that is an object, and objects for waves and land, even
// empty ones. An empty list of towns fails.
bool configuration_complete(const Json& config)
{
    return json::at(json::get(config, "towns"), 0).is_object() && json::get(config, "waves").is_object() &&
           json::get(config, "land").is_object();
}

} // namespace tarvel::ecrans
