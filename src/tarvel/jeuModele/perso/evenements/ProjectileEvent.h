#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::fiches {
struct Fiche;
struct Special;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Vivant;

/// Raised by a fighter or a tower to have a missile launched at its target.
struct ProjectileEvent {
    static constexpr EventType<ProjectileEvent> CREER{"creerProjectile"};

    // None of these three is null once raised.
    Vivant* lanceur = nullptr;
    Vivant* cible = nullptr;
    const fiches::Fiche* projectile = nullptr;

    double x = 0;
    double y = 0;
    int attaque = 0;
    int portee = 0;
    int no = 0;                               ///< The number of the attack that shoots.
    double delai = 0;                         ///< Seconds before the missile leaves.
    const fiches::Special* special = nullptr; ///< Valid during the event only.
    int decalageY = 0;
};

} // namespace tarvel::jeuModele
