/*
 * Relays each cooldown's ticks as its own events, with one sent at the start, before the first
 * tick.
 */
#include "tarvel/jeuModele/perso/composants/RechargementsJoueur.h"

namespace tarvel::jeuModele {

void RechargementsJoueur::suivre(Rechargement& rechargement)
{
    rechargement.on(RechargementJoueurEvent::ACTUALISER_TEMPS, *this, &RechargementsJoueur::relayer);
    relayer({{rechargement.id}, rechargement.tempsRestant()});
}

} // namespace tarvel::jeuModele
