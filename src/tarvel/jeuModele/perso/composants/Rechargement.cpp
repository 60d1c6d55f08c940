/*
 * Turns the ticks and the end of a countdown into events, hooked up before the timer starts. Both
 * carry a copy of the id, so a listener can look the cooldown up by name.
 */
#include "tarvel/jeuModele/perso/composants/Rechargement.h"

#include <utility>

namespace tarvel::jeuModele {

Rechargement::Rechargement(EventLoop& boucle, std::string idRechargement, int secondes)
    : id(std::move(idRechargement)), _timer(boucle, *this)
{
    _timer.on_tick([this] { emit(RechargementJoueurEvent::ACTUALISER_TEMPS, {{id}, tempsRestant()}); });
    _timer.on_complete([this] { emit(RechargementEvent::TERMINER, {id}); });
    _timer.armer(secondes);
    _timer.start();
}

} // namespace tarvel::jeuModele
