/*
 * Starts its countdown on construction and, at the end, emits `TERMINER` with its own address, by
 * which a holder can find it.
 */
#include "tarvel/jeuModele/perso/composants/Penalite.h"

namespace tarvel::jeuModele {

Penalite::Penalite(EventLoop& boucle, std::string_view typePenalite, int secondes)
    : type(typePenalite), _timer(boucle, *this)
{
    _timer.on_complete([this] { emit(PenaliteEvent::TERMINER, {this}); });
    _timer.armer(secondes);
    _timer.start();
}

} // namespace tarvel::jeuModele
