/*
 * Sets the hero's total experience and announces each overall level it reaches.
 */
#include "tarvel/jeuModele/perso/composants/NiveauJoueur.h"

namespace tarvel::jeuModele {

void NiveauJoueur::definir_xp(double xp)
{
    _progression.definir_xp(xp);
    // One gain can cross several thresholds: from level 1, 25000 passes 10000 and 20010, which
    // raises two notices, for levels 2 and 3.
    while (_progression.monter()) {
        emit(NiveauEvent::GAIN_NIVEAU, {niveau()});
    }
}

} // namespace tarvel::jeuModele
