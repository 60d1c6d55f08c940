/*
 * Ties a worn item to a countdown: each tick calls the virtual hook, and the end emits `DISSIPER`
 * with the item itself.
 */
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"

namespace tarvel::jeuModele {

ObjetTemporaire::ObjetTemporaire(EventLoop& boucle, const fiches::Fiche& fiche)
    : ObjetEquipe(fiche), _timer(boucle, *this)
{
    _timer.on_tick([this] { passer_une_seconde(); });
    _timer.on_complete([this] { emit(ObjetTemporaireEvent::DISSIPER, {this}); });
}

void ObjetTemporaire::definir_tempsRestant(int secondes)
{
    _timer.armer(secondes);
    reprendre();
}

void ObjetTemporaire::reprendre()
{
    // After `detruire` the countdown stays stopped: `definir_tempsRestant` would still arm the
    // timer, but not run it.
    if (!_detruit) {
        _timer.reprendre();
    }
}

void ObjetTemporaire::detruire()
{
    _detruit = true;
    _timer.stop();
    remove_listeners();
}

} // namespace tarvel::jeuModele
