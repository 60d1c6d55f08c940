#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// A choice made in a command bar.
struct BarreEvent {
    static constexpr EventType<BarreEvent> CREER_PERSO{"creer_perso"};
    /// The choice is read from the production bar: `cibleId`, `choix`, `ameliorer`.
    static constexpr EventType<BarreEvent> CREER_OBJET{"creer_objet"};
    static constexpr EventType<BarreEvent> AFFICHER_PERSONNAGE{"afficherPersonnage"};
    static constexpr EventType<BarreEvent> AFFICHER_BESTIAIRE{"afficherBestiaire"};
    static constexpr EventType<BarreEvent> MODE_AUTO_ON{"modeAutoOn"};
    static constexpr EventType<BarreEvent> MODE_AUTO_OFF{"modeAutoOff"};
    static constexpr EventType<BarreEvent> DEMOLIR_MAISON{"demolirMaison"};

    std::string id{}; ///< The record to build.
};

} // namespace tarvel::jeuVue::iu
