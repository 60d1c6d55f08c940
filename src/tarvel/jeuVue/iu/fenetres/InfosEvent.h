#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// The player wants a record described.
struct InfosEvent {
    static constexpr EventType<InfosEvent> INFOS{"infos"};

    std::string id{};
    std::string infosSup{}; ///< Put ahead of the description.
};

} // namespace tarvel::jeuVue::iu
