#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

class Persos;
class Vagues;

/// Raised by the registry whenever something that may decide the game has changed.
struct FinPartieEvent {
    static constexpr EventType<FinPartieEvent> VERIFIER_FIN_PARTIE{"verifier_fin_partie"};
};

/// Tells whether the player has won or lost. The two are independent: one who plays on after a win can still lose.
class FinPartie {
public:
    /// `vagues` is null in a game that starts without waves.
    FinPartie(const Vagues* vagues, const Persos& persos) : _vagues(vagues), _persos(persos) {}

    /// The hero's death alone decides the loss. Mission scripts set it.
    bool perduSiJoueurMort = false;

    /// No wave is to come, and no enemy fighter, resurrection building or lair is left. Towers do not count.
    bool verifier_gagne() const;

    /// The player's side has no living townsperson, resurrection building or lair left.
    bool verifier_perdu() const;

private:
    const Vagues* _vagues;
    const Persos& _persos;
};

} // namespace tarvel::jeuModele
