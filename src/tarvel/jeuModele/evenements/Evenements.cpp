/*
 * Holds the events still to fire: a check picks the first that passes, takes it out of the list,
 * applies its consequences and sends what is left to show. Consequences may set off checks or end
 * the game before they return, so no iterator into the list is used once they run. The kinds
 * gathered in _besoins stay after their events have fired.
 */
#include "tarvel/jeuModele/evenements/Evenements.h"

#include "tarvel/jeuModele/Monde.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

void Evenements::init(const Json& events, Monde& monde, Vagues* vagues, FinPartie& finPartie)
{
    for (const Json& entree : events) {
        if (entree.is_object()) {
            _evenements.push_back({Causes(json::get(entree, "causes"), monde),
                                   Consequences(json::get(entree, "events"), monde, vagues, finPartie)});
            _besoins.ajouter(_evenements.back().conditions.besoins());
        }
    }
    verifier_tout();
}

void Evenements::verifier(Cause cause)
{
    declencher(std::ranges::find_if(_evenements, [cause](const Evenement& evenement) {
        // A kind that the event does not wait for can pass its own test, hence the first
        // condition.
        return evenement.conditions.besoins().contient(cause) && evenement.conditions.verifier(cause);
    }));
}

void Evenements::verifier_tout()
{
    declencher(std::ranges::find_if(_evenements,
                                    [](const Evenement& evenement) { return evenement.conditions.verifier_tout(); }));
}

// The event leaves the list first: its own consequences may set off further checks.
void Evenements::declencher(std::vector<Evenement>::iterator position)
{
    if (position == _evenements.end()) {
        return;
    }
    const Consequences consequences = std::move(position->consequences);
    _evenements.erase(position);
    Json infos = consequences.recuperer_evenement();
    if (!_arrete) {
        emit(EvenementEvent::ENVOYER, {std::move(infos)});
    }
}

void Evenements::arreter()
{
    _arrete = true;
    _evenements.clear();
}

} // namespace tarvel::jeuModele
