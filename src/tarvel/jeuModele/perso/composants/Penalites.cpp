/*
 * Holds the running penalties in a list, lengthens the one already there when its type comes
 * again, and drops each when its `TERMINER` arrives. List nodes do not move, so the address
 * carried by that event still identifies the entry.
 */
#include "tarvel/jeuModele/perso/composants/Penalites.h"

#include <algorithm>

namespace tarvel::jeuModele {

void Penalites::ajouter_penalite(std::string_view type, int secondes)
{
    if (_detruit) {
        return;
    }
    const auto subie = std::ranges::find(_penalites, type, &Penalite::type);
    if (subie != _penalites.end()) {
        subie->ajouter_temps(secondes);
    } else {
        _penalites.emplace_back(_boucle, type, secondes).on(PenaliteEvent::TERMINER, *this, &Penalites::retirer);
    }
    emit(PenalitesEvent::CHANGE);
}

double Penalites::appliquer_penalites_mobiles(double vitesse) const
{
    constexpr double RALENTISSEMENT = 0.5;
    // Presence is all that counts: a speed of 8 becomes 4, however long the slowdown has left.
    const bool ralenti = std::ranges::count(_penalites, Penalite::TYPE_RALENTISSEMENT, &Penalite::type) > 0;
    return ralenti ? vitesse * RALENTISSEMENT : vitesse;
}

void Penalites::detruire()
{
    _detruit = true;
    _penalites.clear();
}

void Penalites::retirer(const PenaliteEvent& fin)
{
    _penalites.remove_if([&](const Penalite& penalite) { return &penalite == fin.penalite; });
    // Told after the removal, so a listener that asks for the tint or the speed gets the new
    // state.
    emit(PenalitesEvent::CHANGE);
}

} // namespace tarvel::jeuModele
