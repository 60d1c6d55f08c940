#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue::iu {

/// The player's answer to the end-of-game panel.
struct FinPartieEvent {
    static constexpr EventType<FinPartieEvent> QUITTER{"quitter"};
    static constexpr EventType<FinPartieEvent> CONTINUER{"continuer"};
};

} // namespace tarvel::jeuVue::iu
