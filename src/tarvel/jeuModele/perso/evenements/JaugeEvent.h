#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

/// Raised by a hero for the progress of its work.
struct JaugeEvent {
    static constexpr EventType<JaugeEvent> ACTUALISER_JAUGE_TRAVAIL{"actualiserJaugeTravail"};

    int id = 0;      ///< The hero's.
    double coef = 0; ///< The gauge shows strictly between 0 and 1.
};

} // namespace tarvel::jeuModele
