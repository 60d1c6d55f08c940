/*
 * Maps each id to its running cooldown, which leaves the map when it ends; pausing and resuming
 * act on all of them.
 */
#include "tarvel/jeuModele/perso/composants/Rechargements.h"

namespace tarvel::jeuModele {

void Rechargements::ajouter(const std::string& id, int secondes)
{
    // `try_emplace` leaves an existing entry untouched, so without this the old cooldown would
    // keep its remaining time.
    _rechargements.erase(id);
    Rechargement& rechargement = _rechargements.try_emplace(id, _boucle, id, secondes).first->second;
    rechargement.on(RechargementEvent::TERMINER, *this, &Rechargements::retirer);
    suivre(rechargement);
}

void Rechargements::arreter()
{
    for (auto& [id, rechargement] : _rechargements) {
        rechargement.arreter();
    }
}

void Rechargements::reprendre()
{
    for (auto& [id, rechargement] : _rechargements) {
        rechargement.reprendre();
    }
}

} // namespace tarvel::jeuModele
