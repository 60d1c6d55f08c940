#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

/// Raised by an entity that drops a pile of loot.
struct TresorEvent {
    static constexpr EventType<TresorEvent> CREER{"creerTresor"};

    const fiches::Fiche* creation = nullptr; ///< An item or a resource; never null once raised.
    int x = 0;
    int y = 0;
    int quantite = 0;
};

} // namespace tarvel::jeuModele
