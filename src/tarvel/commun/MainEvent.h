#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::commun {

/// The plain notices of the application bus. Anyone may raise one or listen.
struct MainEvent {
    static constexpr EventType<MainEvent> REDIMENSIONNER{"redimensionner"};
    static constexpr EventType<MainEvent> MODE_PLEIN_ECRAN{"modePleinEcran"};
    static constexpr EventType<MainEvent> MODE_FENETRE{"modeFenetre"};
    static constexpr EventType<MainEvent> AFFICHER_PRECHARGEMENT{"afficherPrechargement"};
    static constexpr EventType<MainEvent> EFFACER_PRECHARGEMENT{"effacerPrechargement"};
    /// Asks the shell to end the application.
    static constexpr EventType<MainEvent> QUITTER{"quitter"};
};

/// Gives the loading picture its title. Only the first one counts.
struct PrechargementEvent {
    static constexpr EventType<PrechargementEvent> EDITER{"editerPrechargement"};

    std::string texte;
};

/// One turn of the mouse wheel, on the application bus.
struct ZoomEvent {
    static constexpr EventType<ZoomEvent> ZOOMER{"zoomer"};

    /// Notches, positive away from the player.
    double delta = 0;
    /// The stage point under the pointer.
    double cibleX = 0;
    double cibleY = 0;
};

/// Raised by a loader on itself when it has finished.
struct ChargementEvent {
    static constexpr EventType<ChargementEvent> COMPLETE{"complete"};
};

} // namespace tarvel::commun
