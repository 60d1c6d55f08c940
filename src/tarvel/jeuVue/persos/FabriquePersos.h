#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::messages {
struct MessagePersoCreer;
}

namespace tarvel::jeuVue {

class Perso;

/// Makes the sprite that an entity's kind calls for. Projectiles come and go at a high rate, so theirs are kept for
/// the next one of the same kind.
class FabriquePersos {
public:
    static constexpr int ID_JOUEUR = 0;

    explicit FabriquePersos(const commun::Services& services) : _services(services) {}

    /// With its picture asked for, but not placed. Null for a kind that is unknown or is never drawn.
    std::shared_ptr<Perso> creer(const messages::MessagePersoCreer& creation);
    /// Takes the sprite of an entity that is gone off the display.
    void rendre(const std::shared_ptr<Perso>& perso);

private:
    std::shared_ptr<Perso> reprendre_projectile(const fiches::Fiche& fiche);
    std::shared_ptr<Perso> construire(const fiches::Fiche& fiche, const messages::MessagePersoCreer& creation) const;

    const commun::Services& _services;
    std::map<std::string, std::deque<std::shared_ptr<Perso>>> _poolProjectiles;
};

} // namespace tarvel::jeuVue
