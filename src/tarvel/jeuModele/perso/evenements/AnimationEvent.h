#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuModele {

/// Raised by an entity to have one of its animations played.
struct AnimationEvent {
    static constexpr EventType<AnimationEvent> ANIMER{"animer"};

    std::string animation{}; ///< Empty for the kind's default one.
    int id = 0;              ///< The entity's.
};

} // namespace tarvel::jeuModele
