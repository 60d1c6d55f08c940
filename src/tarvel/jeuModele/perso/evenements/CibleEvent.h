#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

/// Raised by a hero about what it is after: an action of `MessageJoueurCible`, and the point where its marker stands.
struct CibleEvent {
    static constexpr EventType<CibleEvent> ACTUALISER_CIBLE{"actualiserCible"};

    int typeCible = 0;
    int cibleX = 0;
    int cibleY = 0;

    bool operator==(const CibleEvent&) const = default;
};

/// Raised by a hero about the stock of what it works at; 0 of 0 clears the display.
struct QuantiteCibleEvent {
    static constexpr EventType<QuantiteCibleEvent> ACTUALISER_QUANTITE{"actualiserQuantite"};

    int id = 0; ///< The work target.
    int quantite = 0;
    int quantiteMax = 0;

    bool operator==(const QuantiteCibleEvent&) const = default;
};

} // namespace tarvel::jeuModele
