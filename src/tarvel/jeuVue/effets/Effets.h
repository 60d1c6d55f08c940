#pragma once

#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace tarvel::commun {
struct Services;
}

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::messages {
struct MessageEffet;
}

namespace tarvel::jeuVue {

class EffetAnimation;

/// The hits, spells and explosions over the map, with their sounds and numbers. Finished effects wait in a pool to be
/// played again. An effect whose strip cannot be loaded keeps its sound and its number, and a number may come alone.
class Effets : public Container {
public:
    explicit Effets(const commun::Services& services);

    void afficher_effet(const messages::MessageEffet& effet);

private:
    void jouer_bande(const fiches::Fiche& fiche, const messages::MessageEffet& effet);
    void charger(const fiches::Fiche& fiche, const messages::MessageEffet& effet);
    std::shared_ptr<EffetAnimation> creer_animation(const fiches::Fiche& fiche, const Texture& bande);
    void jouer(const std::shared_ptr<EffetAnimation>& animation, const messages::MessageEffet& effet);

    const commun::Services& _services;
    std::map<std::string, std::deque<std::shared_ptr<EffetAnimation>>> _pool;
};

} // namespace tarvel::jeuVue
