#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>
#include <vector>

namespace tarvel::jeuModele {

/// The request for one monster of a wave, or of a lair's group.
struct VaguesCreerPerso {
    static constexpr int EQUIPE_MONSTRES = -1;

    std::string race;
    int x = 0; ///< Where it enters the map.
    int y = 0;
    int destinationX = 0; ///< Where it then walks to.
    int destinationY = 0;
    int equipe = EQUIPE_MONSTRES;

    bool operator==(const VaguesCreerPerso&) const = default;
};

/// Raised by the wave scheduler and by lairs to ask for a group of monsters.
struct VaguesCreerPersoEvent {
    static constexpr EventType<VaguesCreerPersoEvent> CREER_PERSO{"creer_perso"};

    std::vector<VaguesCreerPerso> vaguesCreerPerso;
    int origine = 0; ///< The edge that a wave comes from; 0 for a lair's group.
};

} // namespace tarvel::jeuModele
