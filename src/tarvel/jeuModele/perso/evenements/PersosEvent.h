#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

class Perso;

/// A change in an entity's state. The entity raises it on itself, and so on the registry, its events' parent, where the
/// host and the registry's own parts hear it. Steps are the exception: the host hears them as the registry hands them
/// on, in their place among what the step runs into.
struct PersosEvent {
    static constexpr EventType<PersosEvent> DEPLACER{"deplacer"};
    static constexpr EventType<PersosEvent> ORIENTER{"orienter"};
    static constexpr EventType<PersosEvent> ROTATION{"rotation"};
    static constexpr EventType<PersosEvent> DECALER_Y{"decalerY"};
    static constexpr EventType<PersosEvent> ACTUALISER_VIE{"actualiserVie"};
    static constexpr EventType<PersosEvent> ACTUALISER_ETAPE{"actualiserEtape"};
    static constexpr EventType<PersosEvent> ACTUALISER_APPARENCE{"actualiserApparence"};
    static constexpr EventType<PersosEvent> ACTUALISER_COULEUR{"actualiserCouleur"};
    static constexpr EventType<PersosEvent> ACTUALISER_MONTURE{"actualiserMonture"};
    static constexpr EventType<PersosEvent> EFFACER{"effacer"}; ///< It leaves the map.
    static constexpr EventType<PersosEvent> VISIBLE{"visible"};
    static constexpr EventType<PersosEvent> FANTOME{"fantome"};
    static constexpr EventType<PersosEvent> DETRUIRE{"detruire"}; ///< The registry is to forget it.

    // Raised by the registry only.
    static constexpr EventType<PersosEvent> ACTUALISER_SOLDATS{"actualiserSoldats"};
    static constexpr EventType<PersosEvent> CHOISIR_FABRICATION{"choisirFabrication"};
    /// A step as the registry hands it on, before or after what the walker runs into there, as its kind has it.
    static constexpr EventType<PersosEvent> PAS_TRANSMIS{"deplacer"};
    /// A townsperson of the hero's side became a ghost or came back; another side's change is raised as `VISIBLE`.
    static constexpr EventType<PersosEvent> FANTOME_ALLIE{"fantome"};

    Perso* perso = nullptr;
};

} // namespace tarvel::jeuModele
