#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuModele {

/// Raised by a hero for the sound of its work.
struct SonEvent {
    static constexpr EventType<SonEvent> JOUER_SON{"jouerSon"};

    std::string chemin{};
};

} // namespace tarvel::jeuModele
