#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue {

struct PersoEvent {
    /// Raised by a sprite each time its picture is put in place.
    static constexpr EventType<PersoEvent> FINIR_CHARGEMENT{"finirChargement"};
    /// Raised by the registry at each step of the hero's moves.
    static constexpr EventType<PersoEvent> ACTUALISER_SCROLLING{"actualiserScrolling"};
};

} // namespace tarvel::jeuVue
