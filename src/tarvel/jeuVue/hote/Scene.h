#pragma once

#include "platform/core/Json.h"
#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"
#include "tarvel/commun/Services.h"

#include <memory>

namespace tarvel::messages {
struct Protocole;
}

namespace tarvel::jeuVue {

namespace iu {
class IU;
}

class Climat;
class Persos;
class Terrain;

/// What one game puts on the screen, and what the host's collaborators share. It outlives them all.
struct Scene {
    const commun::Services& services;
    /// Holds, from the bottom up, the play area, the interface or a dialogue, and the selection rectangle.
    Container& hote;
    Json config;
    std::shared_ptr<messages::Protocole> protocole;

    /// The play area, which the camera moves and scales. It holds the next three.
    std::shared_ptr<Container> zoneJeu{};
    std::shared_ptr<Terrain> terrain{};
    std::shared_ptr<Persos> persos{};
    /// Null in a game of several towns.
    std::shared_ptr<Climat> climat{};
    std::shared_ptr<iu::IU> iu{};

    std::size_t nb_villes() const { return json::get(config, "towns").size(); }
    const Json& ville_du_joueur() const { return json::at(json::get(config, "towns"), 0); }
};

} // namespace tarvel::jeuVue
