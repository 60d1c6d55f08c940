#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace tarvel::jeuModele {

class Perso;

/// Raised by the registry once for every entity that it makes.
struct PersosCreerEvent {
    static constexpr platform::EventType<PersosCreerEvent> CREER{"creer"};

    Perso* perso = nullptr;
    std::string anim{}; ///< The opening animation; "" for none.
    int decalageY = 0;  ///< A missile's height above its shooter's feet.
};

} // namespace tarvel::jeuModele
