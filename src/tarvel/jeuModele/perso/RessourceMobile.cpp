/*
 * Holds an animal in place while it is worked: each signalled change of its stock goes through
 * bloquer, which restarts the wait before its next stroll.
 */
#include "tarvel/jeuModele/perso/RessourceMobile.h"

namespace tarvel::jeuModele {

RessourceMobile::RessourceMobile(Monde& sonMonde) : Mobile(sonMonde), Producteur(static_cast<Perso&>(*this)) {}

void RessourceMobile::init(const Fiche& donnee)
{
    Mobile::init(donnee);
    init_production(donnee);
}

void RessourceMobile::bloquer(double delai)
{
    arreter();
    // A timer that is not running stays so; the animal is merely stopped.
    if (!_iaTimer.en_marche()) {
        return;
    }
    if (delai != 0) {
        _iaTimer.definir_periode(delai);
    }
    _iaTimer.relancer();
}

void RessourceMobile::signaler_quantite()
{
    Producteur::signaler_quantite();
    bloquer();
}

} // namespace tarvel::jeuModele
