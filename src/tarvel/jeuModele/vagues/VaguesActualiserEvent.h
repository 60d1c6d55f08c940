#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

/// A counter shown to the player has changed. The first four come from the wave scheduler, the rest from the registry.
struct VaguesActualiserEvent {
    using Type = EventType<VaguesActualiserEvent>;
    static constexpr Type ACTUALISER_TEMPS{"actualiserTemps"};
    static constexpr Type ACTUALISER_NO_VAGUE{"actualiserNoVague"};
    static constexpr Type ACTUALISER_NB_VAGUES{"actualiserNbVagues"};
    /// The last scheduled wave has been sent, monsters or none: only what is on the map can still keep the game open.
    static constexpr Type DERNIERE_VAGUE{"derniereVague"};
    static constexpr Type ACTUALISER_NB_VILLAGEOIS{"actualiserNbVillageois"};
    static constexpr Type ACTUALISER_NB_VILLAGEOIS_MAX{"actualiserNbVillageoisMax"};
    static constexpr Type ACTUALISER_NB_MONSTRES{"actualiserNbMonstres"};

    int nombre = 0;
};

} // namespace tarvel::jeuModele
