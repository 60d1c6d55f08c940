#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace tarvel::jeuModele {

/// Raised by the registry with a text for the player.
struct MessageEvent {
    static constexpr platform::EventType<MessageEvent> MESSAGE_ALERTE{"messageAlerte"};

    std::string message;
};

} // namespace tarvel::jeuModele
