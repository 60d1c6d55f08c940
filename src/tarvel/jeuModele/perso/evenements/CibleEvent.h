#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

/// Raised by a hero about what it is after.
struct CibleEvent {
    /// An action of `MessageJoueurCible`, and the point where its marker stands.
    static constexpr EventType<CibleEvent> ACTUALISER_CIBLE{"actualiserCible"};
    /// The work target's id, its stock and its full stock; 0 of 0 clears the display.
    static constexpr EventType<CibleEvent> ACTUALISER_QUANTITE{"actualiserQuantite"};

    int typeCible = 0;
    int cibleX = 0;
    int cibleY = 0;

    bool operator==(const CibleEvent&) const = default;
};

} // namespace tarvel::jeuModele
