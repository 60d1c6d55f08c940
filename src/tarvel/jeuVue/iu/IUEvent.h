#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue::iu {

/// What the overlay asks of the game view, and the news of its loading.
struct IUEvent {
    static constexpr EventType<IUEvent> FINIR_CHARGEMENT{"finirChargement"};
    /// One of the interface's own files is unusable: the overlay will never be built.
    static constexpr EventType<IUEvent> ECHEC_CHARGEMENT{"echecChargement"};
    static constexpr EventType<IUEvent> PAUSE{"pause"};
    static constexpr EventType<IUEvent> REPRENDRE{"reprendre"};
    static constexpr EventType<IUEvent> SAUVEGARDER{"sauvegarder"};
    static constexpr EventType<IUEvent> QUITTER{"quitter"};
    static constexpr EventType<IUEvent> ENVOYER_VAGUE{"envoyerVague"};
    static constexpr EventType<IUEvent> RENTRER_MAISON{"rentrerMaison"};
    static constexpr EventType<IUEvent> DEMOLIR_MAISON{"demolirMaison"};
    static constexpr EventType<IUEvent> ORDRE_AGRESSIF{"ordreAgressif"};
    static constexpr EventType<IUEvent> ORDRE_DEFENSIF{"ordreDefensif"};
    static constexpr EventType<IUEvent> ORDRE_PATROUILLE{"ordrePatrouille"};
    static constexpr EventType<IUEvent> ORDRE_ARRET{"ordreArret"};
    static constexpr EventType<IUEvent> MODE_AUTO_ON{"modeAutoOn"};
    static constexpr EventType<IUEvent> MODE_AUTO_OFF{"modeAutoOff"};
    static constexpr EventType<IUEvent> ATTAQUER_ENNEMI_PROCHE{"attaquerEnnemiProche"};
    static constexpr EventType<IUEvent> REVIVRE{"revivre"};
};

} // namespace tarvel::jeuVue::iu
