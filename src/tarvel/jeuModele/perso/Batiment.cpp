/*
 * Sets a building up as a living thing and then as a repairable one, and has it looted once its
 * death is handled.
 */
#include "tarvel/jeuModele/perso/Batiment.h"

#include "tarvel/jeuModele/perso/Tresor.h"

namespace tarvel::jeuModele {

Batiment::Batiment(Monde& sonMonde) : Vivant(sonMonde), Reparable(static_cast<Vivant&>(*this)) {}

void Batiment::init(const Fiche& donnee)
{
    Vivant::init(donnee);
    init_reparation(donnee);
}

void Batiment::gerer_mort(Perso& tueur)
{
    Vivant::gerer_mort(tueur);
    Tresor::piller_batiment(*this);
}

} // namespace tarvel::jeuModele
