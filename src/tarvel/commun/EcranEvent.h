#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"

namespace tarvel::commun {

/// Names a screen to go to or an action of the menus. The shell answers `OPTIONS` and `STATISTIQUES`; the menu
/// navigator answers the others.
struct EcranEvent {
    static constexpr EventType<EcranEvent> ACCUEIL{"accueil"};
    static constexpr EventType<EcranEvent> CAMPAGNE{"campagne"};
    static constexpr EventType<EcranEvent> PARTIE{"partie"};
    static constexpr EventType<EcranEvent> VERSUS{"versus"};
    static constexpr EventType<EcranEvent> CHARGER_PARTIE{"chargerPartie"};
    static constexpr EventType<EcranEvent> CREDITS{"credits"};
    static constexpr EventType<EcranEvent> CHOIX_PERSO{"choixPerso"};
    static constexpr EventType<EcranEvent> CREATION_PERSO{"creationPerso"};
    static constexpr EventType<EcranEvent> PERSONNALISER_PERSO{"personnaliserPerso"};
    static constexpr EventType<EcranEvent> EFFACER_PERSO{"effacerPerso"};
    static constexpr EventType<EcranEvent> CHOIX_CARTE{"choixCarte"};
    static constexpr EventType<EcranEvent> STATISTIQUES{"statistiques"};
    static constexpr EventType<EcranEvent> VAGUES{"vagues"};
    static constexpr EventType<EcranEvent> VILLE{"ville"};
    static constexpr EventType<EcranEvent> VILLES{"villes"};
    static constexpr EventType<EcranEvent> TERRAIN{"terrain"};
    static constexpr EventType<EcranEvent> OPTIONS{"options"};
    static constexpr EventType<EcranEvent> QUITTER{"quitter"};
};

/// Raised by the menus to start a game.
struct ConfigEvent {
    static constexpr EventType<ConfigEvent> JEU{"jeu"};

    Json config;
};

} // namespace tarvel::commun
