/*
 * Writes a world as one run of bytes and reads it back in the same order: head, entities and
 * towns, then the waves if the game has them. Each section after the head opens with its name.
 * Loading works in steps that depend on one another: the ground, the configuration, the towns, and
 * only then the sections, whose entities are made last. An error ends it at once.
 */
#include "tarvel/jeuModele/sauvegarde/FichierMonde.h"

#include "platform/core/Log.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/sauvegarde/Capture.h"
#include "tarvel/jeuModele/sauvegarde/FormatPopulation.h"
#include "tarvel/jeuModele/sauvegarde/Restauration.h"
#include "tarvel/jeuModele/ville/Ville.h"
#include "tarvel/messages/EnTeteMonde.h"
#include "tarvel/messages/LimitesVagues.h"

namespace tarvel::jeuModele {

namespace {

constexpr std::string_view SECTION_PERSOS = "char";
constexpr std::string_view SECTION_VAGUES = "wave";

// Takes over today's value, or drops the key when today has none, so that the file's old value
// never lingers.
void reprendre_cle(Json& vers, const Json& de, const char* cle)
{
    if (const Json& valeur = json::get(de, cle); !valeur.is_null()) {
        vers[cle] = valeur;
    } else {
        vers.erase(cle);
    }
}

/// The saved configuration, with what belongs to today's player and settings, and waves that a game can play.
Json actualiser_config(Json config, const Json& actuelle)
{
    for (const std::string& change : messages::LimitesVagues::borner(json::group(config, "waves"))) {
        log::warn("The saved world {} asks for waves that no game makes: {}", json::text(actuelle, "world"), change);
    }
    reprendre_cle(config, actuelle, "world");
    reprendre_cle(config, actuelle, "persos");
    reprendre_cle(json::group(config, "waves"), json::get(actuelle, "waves"), "monstersLimit");
    if (Json& villes = config["towns"]; villes.is_array()) {
        // Towns are paired by position with today's; the walk stops at the first entry that is not
        // an object.
        for (std::size_t no = 0; no < villes.size() && villes[no].is_object(); ++no) {
            reprendre_cle(villes[no], json::at(json::get(actuelle, "towns"), no), "soldiersLimit");
        }
    }
    return config;
}

Result<releves::Population> lire_population(ByteReader& octets, const Monde& monde, int version)
{
    if (octets.read_string() != SECTION_PERSOS) {
        return Error{"the world has no entities"};
    }
    // The file does not say which towns have a countdown, so the towns made from its configuration
    // must already exist: their flags tell the reader where there are ticks to read.
    releves::Cadre cadre{.nbEpoques = static_cast<int>(monde.donnees().epoques.size()), .version = version};
    for (const auto& ville : monde.persos().villes) {
        cadre.villesADecompte.push_back(ville->possede_decompte());
    }
    return releves::lire(octets, cadre);
}

Result<std::unique_ptr<Vagues>> lire_vagues(ByteReader& octets, Monde& monde, const Configuration& config, int version)
{
    // A game with scheduled waves always has them when it is saved: without them the file was cut where they begin.
    if (octets.at_end()) {
        if (config.nbVagues > 0) {
            return Error{"the world's waves are missing"};
        }
        return std::unique_ptr<Vagues>();
    }
    if (octets.read_string() != SECTION_VAGUES) {
        return Error{"the world has an unknown section"};
    }
    auto vagues = std::make_unique<Vagues>(monde);
    vagues->init_data(config.json);
    vagues->charger(octets, version);
    // The waves are the last section, so bytes left over count as damage just as a failed read
    // does.
    if (!octets.ok() || !octets.at_end()) {
        return Error{"the world's waves are damaged"};
    }
    return vagues;
}

} // namespace

Result<Bytes> sauvegarder_monde(const Monde& monde, const Configuration& config, const Vagues* vagues)
{
    ByteWriter octets;
    if (const auto enTete = messages::EnTeteMonde{config.json, monde.terrain().grille()}.ecrire(octets); !enTete) {
        return enTete.error();
    }
    octets.write_string(SECTION_PERSOS);
    releves::ecrire(octets, sauvegarder_persos(monde.persos()));
    if (vagues) {
        octets.write_string(SECTION_VAGUES);
        vagues->sauvegarder(octets);
    }
    // One check stands for the writes of all the sections above.
    if (!octets.ok()) {
        return Error{"an id is too long for a world file"};
    }
    return octets.take();
}

Result<MondeCharge> charger_monde(Monde& monde, ByteSpan fichier, const Json& configActuelle)
{
    ByteReader octets(fichier);
    auto enTete = messages::EnTeteMonde::lire(octets);
    if (!enTete) {
        return enTete.error();
    }
    const int version = enTete->version;
    if (const auto terrain = monde.terrain().init(std::move(enTete->terrain), monde.donnees()); !terrain) {
        return terrain.error();
    }
    auto config = Configuration::lire(actualiser_config(std::move(enTete->config), configActuelle), monde);
    if (!config) {
        return config.error();
    }
    // Must come before `lire_population`, which measures its input by these towns. An error from
    // here on leaves the ground and the towns in place.
    monde.persos().charger_villes(*config);

    const auto population = lire_population(octets, monde, version);
    if (!population) {
        return population.error();
    }
    auto vagues = lire_vagues(octets, monde, *config, version);
    if (!vagues) {
        return vagues.error();
    }
    // Comes last, when no step can fail any more: entities are made only from a file read to its
    // end.
    charger_persos(monde, *config, *population);
    return MondeCharge{std::move(*config), std::move(*vagues)};
}

} // namespace tarvel::jeuModele
