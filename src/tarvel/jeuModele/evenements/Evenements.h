#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/evenements/Evenement.h"

#include <vector>

namespace tarvel::jeuModele {

/// Raised for each scripted event that fires, with what the interface must show.
struct EvenementEvent {
    static constexpr EventType<EvenementEvent> ENVOYER{"envoyer"};

    Json infos;
};

/// A mission's scripted events that have not fired yet. They are checked only when something that they depend on
/// changes; a check looks at that one kind of cause, and fires at most one event, the first in the list.
class Evenements : public EventDispatcher {
public:
    /// Reads the configuration's `events`, then runs the start check, which may already fire one: listen first.
    /// `vagues` is null in a game that starts without waves.
    void init(const Json& events, Monde& monde, Vagues* vagues, FinPartie& finPartie);

    /// Whether some event of the mission has that kind of cause, and so needs its check hooked.
    bool besoin_verifier(Cause cause) const { return _besoins.contient(cause); }

    void verifier_ressources() { verifier(Cause::RESSOURCES); }
    void verifier_maison() { verifier(Cause::MAISON); }
    void verifier_objets() { verifier(Cause::OBJETS); }
    void verifier_persos() { verifier(Cause::PERSOS); }
    void verifier_nbPersos() { verifier(Cause::NB_PERSOS); }
    void verifier_nbMonstres() { verifier(Cause::NB_MONSTRES); }
    void verifier_epoque() { verifier(Cause::EPOQUE); }

    /// Ends the script with the game: no event fires any more, and the one whose own consequences ended the game sends
    /// nothing, since whatever it would say tells of a fight that is over.
    void arreter();

private:
    void verifier(Cause cause);
    void verifier_tout();
    void declencher(std::vector<Evenement>::iterator position);

    std::vector<Evenement> _evenements;
    Besoins _besoins;
    bool _arrete = false;
};

} // namespace tarvel::jeuModele
