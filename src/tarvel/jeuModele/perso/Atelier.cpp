/*
 * Sets up the building part and then the production part of one object, and passes quantity
 * reports on to the producer only when quantiteLimite is set.
 */
#include "tarvel/jeuModele/perso/Atelier.h"

#include "tarvel/fiches/Fiche.h"

namespace tarvel::jeuModele {

Atelier::Atelier(Monde& sonMonde) : Batiment(sonMonde), Producteur(static_cast<Perso&>(*this)) {}

void Atelier::init(const Fiche& donnee)
{
    Batiment::init(donnee);
    init_production(donnee);
}

void Atelier::signaler_quantite()
{
    if (fiche->frames != 0) {
        animer("");
    }
    if (quantiteLimite) {
        Producteur::signaler_quantite();
    }
}

} // namespace tarvel::jeuModele
