/*
 * Turns the entities, towns and waiting monsters into bytes and back, listing the three in the
 * same order on both sides.
 */
#include "tarvel/jeuModele/sauvegarde/FormatPopulation.h"

#include "tarvel/jeuModele/sauvegarde/Flux.h"

namespace tarvel::jeuModele::releves {

// Taken by value because the `champs` lists bind their fields as non-const references.
void ecrire(ByteWriter& octets, Population population)
{
    EcrivainReleves ecrivain(octets, static_cast<int>(population.villes.size()));
    ecrivain(population.entites, population.villes, population.monstresEnAttente);
}

Result<Population> lire(ByteReader& octets, const Cadre& cadre)
{
    Population population;
    LecteurReleves lecteur(octets, cadre);
    lecteur(population.entites, population.villes, population.monstresEnAttente);
    // Asked before the records are looked at, since a failed read may have left them half filled.
    if (!octets.ok()) {
        return Error{"the world's entities or towns are damaged"};
    }
    if (population.entites.empty() || !std::holds_alternative<Villageois>(population.entites.front().corps)) {
        return Error{"the world has no hero"};
    }
    return population;
}

} // namespace tarvel::jeuModele::releves
