#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

/// Raised by an entity to ask for a visual effect and its sound.
struct EffetEvent {
    static constexpr EventType<EffetEvent> EFFET{"effet"};

    int x = 0;
    int y = 0;
    const fiches::Fiche* effet = nullptr; ///< Null only for a bare number.
    double rotation = 0;
    int score = 0; ///< A number shown with the effect; 0 for none.
    double echelleX = 1;
    double echelleY = 1;
};

} // namespace tarvel::jeuModele
