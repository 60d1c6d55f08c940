#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// The player wants to consume one unit of a resource.
struct FenetreEvent {
    static constexpr EventType<FenetreEvent> UTILISER_RESSOURCE{"utiliserRessource"};

    std::string id{};
};

} // namespace tarvel::jeuVue::iu
