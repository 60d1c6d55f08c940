/*
 * Joins Perso and Producteur: both are set up from the same record, Perso first.
 */
#include "tarvel/jeuModele/perso/RessourceTerrain.h"

namespace tarvel::jeuModele {

RessourceTerrain::RessourceTerrain(Monde& sonMonde) : Perso(sonMonde), Producteur(static_cast<Perso&>(*this)) {}

void RessourceTerrain::init(const Fiche& donnee)
{
    Perso::init(donnee);
    init_production(donnee);
}

} // namespace tarvel::jeuModele
