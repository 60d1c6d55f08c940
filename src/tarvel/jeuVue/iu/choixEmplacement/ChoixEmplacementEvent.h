#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <vector>

namespace tarvel::jeuVue::iu {

/// The places that the placement tool wants checked, or built on.
struct ChoixEmplacementEvent {
    static constexpr EventType<ChoixEmplacementEvent> VERIFIER_EMPLACEMENT{"verifierEmplacement"};
    static constexpr EventType<ChoixEmplacementEvent> VALIDER_EMPLACEMENT{"validerEmplacement"};

    bool actif = false;   ///< False ends the checking; the rest is then empty.
    std::vector<int> x{}; ///< Bottom centre of each piece's footprint, in world pixels.
    std::vector<int> y{};
    int largeur = 0;
    int hauteur = 0;
};

} // namespace tarvel::jeuVue::iu
