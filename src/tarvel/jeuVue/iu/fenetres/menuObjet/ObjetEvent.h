#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue::iu {

/// An action on a stack of the inventory.
struct ObjetEvent {
    static constexpr EventType<ObjetEvent> UTILISER_OBJET{"utiliserObjet"};

    int action = 0;      ///< A code of `MessageJoueurUtiliserObjet`.
    int no = 0;          ///< The stack's slot.
    bool gauche = false; ///< The left hand when equipping, the whole stack when recycling.
};

} // namespace tarvel::jeuVue::iu
