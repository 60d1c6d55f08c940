#pragma once

#include "platform/core/Numbers.h"

namespace tarvel::jeuModele {

/// The length of a simulation frame, in milliseconds. It is that of a walking step: each positions block then holds one
/// step of every walker, and the view, which spreads a move over the time between two blocks, shows steady motion.
constexpr double PERIODE_IMAGE = 80;

/// Timers never replay a late tick, so on a machine that falls behind the steps grow longer instead.
constexpr double multiplicateur_vitesse(double dureeImage)
{
    constexpr double DUREE_NORMALE_MAX = 100;
    constexpr double RATTRAPAGE_MAX = 4;
    constexpr double ALLURE = 1.1;
    return platform::bounded(dureeImage / DUREE_NORMALE_MAX, 1.0, RATTRAPAGE_MAX) * ALLURE;
}

} // namespace tarvel::jeuModele
