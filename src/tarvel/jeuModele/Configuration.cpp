/*
 * Turns the JSON of a game into a `Configuration`. `verifier` goes first and refuses what cannot
 * be played, so the readers below it can rely on the shape of the towns and a refused
 * configuration draws no faction. Each reader then copies the keys of one entry into typed fields.
 * The JSON itself is kept in the result, with the factions settled during the reading written back
 * into it.
 */
#include "tarvel/jeuModele/Configuration.h"

#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/Aventurier.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

constexpr int PEUPLE_AU_HASARD = -1;
constexpr int NB_MONSTRES_MAX_PAR_DEFAUT = 50;
/// Far more than can be played, even with the limits unlocked. Building a world of millions would never end.
constexpr double HABITANTS_MAX = 10'000;

/// Each copy of an item that does not stack, handed over at the start, re-equips its owner at a cost that grows with
/// what they already carry: a crowd that each get a hundred would take minutes to arm.
constexpr double EXEMPLAIRES_DE_DEPART_MAX = 20'000;

fiches::Quantites lire_quantites(const Json& objet)
{
    fiches::Quantites quantites;
    if (objet.is_object()) {
        for (const auto& [id, valeur] : objet.items()) {
            // A value that is not a number becomes 0, but its id stays in the list.
            quantites.emplace_back(id, to_int(json::as_number(valeur).value_or(0)));
        }
    }
    return quantites;
}

// Anything but an array gives an empty vector, so a configuration may do without `characters` or
// `prebuild`.
template <class Entree>
std::vector<Entree> lire_liste(const Json& liste, Entree (*lire)(const Json&))
{
    std::vector<Entree> entrees;
    if (liste.is_array()) {
        std::transform(liste.begin(), liste.end(), std::back_inserter(entrees), lire);
    }
    return entrees;
}

int resoudre_peuple(int peuple, const Monde& monde)
{
    const auto nbPeuples = static_cast<int>(monde.donnees().peuples.size());
    if (peuple == PEUPLE_AU_HASARD) {
        return to_int(nbPeuples * monde.alea());
    }
    // A number outside the list falls back to the first faction: with 4 factions, both 4 and -2
    // give 0. With no faction at all the result is also 0, which is then not a valid index.
    return peuple >= 0 && peuple < nbPeuples ? peuple : 0;
}

Configuration::Ville lire_ville(const Json& entree, int no, const Monde& monde)
{
    Configuration::Ville ville;
    ville.x = json::integer(entree, "x");
    ville.y = json::integer(entree, "y");
    // `no` is the town's index, so without `equip` each town is on its own side: the third one
    // gets 2.
    ville.equipe = json::integer(entree, "equip", no);
    ville.habitants = std::max(json::integer(entree, "characters"), 0);
    ville.peuple = resoudre_peuple(json::integer(entree, "faction"), monde);
    ville.derniereEpoque = json::integer(entree, "endingAge");
    const Json& stocks = json::get(entree, "startingRessources");
    // The two forms exclude each other: a number fills `stockUniforme` and leaves `stocks` empty,
    // since `lire_quantites` accepts only an object; an object does the reverse.
    if (const auto nombre = json::as_number(stocks)) {
        ville.stockUniforme = to_int(*nombre);
    }
    ville.stocks = lire_quantites(stocks);
    ville.objets = lire_quantites(json::get(entree, "startingItems"));
    return ville;
}

Configuration::Personnage lire_personnage(const Json& entree)
{
    return {.race = json::text(entree, "race"),
            .position = {json::number(entree, "x"), json::number(entree, "y")},
            .apparence = messages::apparence_de_json(json::get(entree, "apparence")),
            .vie = json::integer(entree, "life"),
            .objets = lire_quantites(json::get(entree, "items"))};
}

Configuration::Prefabrique lire_prefabrique(const Json& entree)
{
    const double rayon = json::number(entree, "randomXY");
    return {.id = json::text(entree, "id"),
            .position = {json::number(entree, "x"), json::number(entree, "y")},
            .dispersion = rayon != 0 ? Vec2{rayon, rayon}
                                     : Vec2{json::number(entree, "randomX"), json::number(entree, "randomY")},
            .proprietaire = json::integer(entree, "owner"),
            .avancement = json::number(entree, "prebuild"),
            .ordre = json::integer(entree, "order"),
            .vieMax = json::integer(entree, "maxLife"),
            .vie = json::integer(entree, "life")};
}

/// How many inventory lines those starting items take, as `Aventurier::ajouter_objet` gives them.
double exemplaires(const Json& objets, const Donnees& donnees)
{
    double nombre = 0;
    if (objets.is_object()) {
        for (const auto& [id, quantite] : objets.items()) {
            // Ids without a record, and items that have a `maxQuantity`, add nothing to the total.
            if (const Fiche* fiche = donnees.trouver(id); fiche && !fiche->maxQuantity) {
                // Even a quantity of 0, or one that is not a number, counts as one copy.
                nombre += std::clamp(to_int(json::as_number(quantite).value_or(0)), 1, Aventurier::EXEMPLAIRES_MAX);
            }
        }
    }
    return nombre;
}

bool liste_d_objets(const Json& liste)
{
    // The test for emptiness is needed because `all_of` is true of an empty list.
    return liste.is_array() && !liste.empty() &&
           std::all_of(liste.begin(), liste.end(), [](const Json& entree) { return entree.is_object(); });
}

// The records must have arrived before this runs: an item whose record is missing counts for
// nothing, and a hero's race that is missing is refused.
Result<> verifier(const Json& config, const Donnees& donnees)
{
    if (!liste_d_objets(json::get(config, "towns"))) {
        return Error{"the configuration has no town"};
    }
    double habitants = 0;
    double objets = 0;
    for (const Json& ville : config["towns"]) {
        // Kept as a double so that huge numbers add up without integer overflow. A negative number
        // counts as 0 and cannot make up for another town's excess.
        const double nombre = std::max(json::number(ville, "characters"), 0.0);
        habitants += nombre;
        // Every inhabitant receives the whole list: 7,000 inhabitants with three single items make
        // 21,000 copies, which is over the limit although the inhabitants are not.
        objets += nombre * exemplaires(json::get(ville, "startingItems"), donnees);
    }
    if (habitants > HABITANTS_MAX) {
        return Error{"the towns have too many inhabitants"};
    }
    if (const Json& personnages = json::get(config, "characters"); personnages.is_array()) {
        for (const Json& personnage : personnages) {
            objets += exemplaires(json::get(personnage, "items"), donnees);
        }
    }
    if (objets > EXEMPLAIRES_DE_DEPART_MAX) {
        return Error{"the game hands out too many starting items"};
    }
    const Json& heros = json::get(config, "persos");
    if (!liste_d_objets(heros)) {
        return Error{"the configuration has no hero"};
    }
    for (const Json& personnage : heros) {
        const std::string race = json::text(personnage, "race");
        const Fiche* fiche = donnees.trouver(race);
        if (!fiche || fiche->type != fiches::Type::playable) {
            return Error{"the hero's race \"" + race + "\" is not a playable one"};
        }
    }
    return {};
}

} // namespace

Result<Configuration> Configuration::lire(Json source, const Monde& monde)
{
    if (const auto verdict = verifier(source, monde.donnees()); !verdict) {
        return verdict.error();
    }

    Configuration config;
    for (Json& entree : source["towns"]) {
        config.villes.push_back(lire_ville(entree, static_cast<int>(config.villes.size()), monde));
        // Replaces a random or out-of-range faction by the number settled on, so reading this JSON
        // again gives the same town.
        entree["faction"] = config.villes.back().peuple;
    }
    config.personnages = lire_liste(json::get(source, "characters"), lire_personnage);
    config.prefabriques = lire_liste(json::get(source, "prebuild"), lire_prefabrique);
    config.nbRessources = json::integer(json::get(source, "land"), "ressources");

    const Json& vagues = json::get(source, "waves");
    const int limite = json::integer(vagues, "monstersLimit");
    // A limit that is absent, zero or negative means the default, not a game without monsters.
    config.nbMonstresMax = limite > 0 ? limite : NB_MONSTRES_MAX_PAR_DEFAUT;
    config.nbVagues = json::integer(vagues, "count");
    // Must come after the last read, because `vagues` refers to a part of `source`.
    config.json = std::move(source);
    return config;
}

} // namespace tarvel::jeuModele
