#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuModele {

/// Raised by a hero for one line of its information sheet.
struct JoueurEvent {
    static constexpr EventType<JoueurEvent> ACTUALISER_INFOS{"actualiserInfos"};

    int typeInfo = 0; ///< A code of `MessageJoueurDonnees`.
    std::string infos{};
};

} // namespace tarvel::jeuModele
