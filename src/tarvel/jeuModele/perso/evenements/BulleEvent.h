#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuModele {

class Perso;

/// Raised by a character that speaks.
struct BulleEvent {
    static constexpr EventType<BulleEvent> MESSAGE{"message"};

    std::string message{};
    Perso* perso = nullptr;
};

} // namespace tarvel::jeuModele
