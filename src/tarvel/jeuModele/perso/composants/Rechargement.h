#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/jeuModele/Decompte.h"

#include <string>

namespace tarvel::jeuModele {

struct RechargementEvent {
    static constexpr EventType<RechargementEvent> TERMINER{"terminer"};

    std::string id;
};

struct RechargementJoueurEvent : RechargementEvent {
    static constexpr EventType<RechargementJoueurEvent> ACTUALISER_TEMPS{"actualiserTemps"};

    int temps = 0; ///< Seconds left.
};

/// A named wait, started at once, that tells the time left every second and then its end.
class Rechargement : public EventDispatcher {
public:
    Rechargement(EventLoop& boucle, std::string idRechargement, int secondes);

    const std::string id;

    int tempsRestant() const { return _timer.restant(); }
    void arreter() { _timer.stop(); }
    void reprendre() { _timer.reprendre(); }

private:
    Decompte _timer;
};

} // namespace tarvel::jeuModele
