#pragma once

#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
class EffetTexte;

/// The hits, spells and explosions over the map, with their sounds and numbers. Finished effects wait in a pool to be
/// played again. An effect whose strip cannot be loaded keeps its sound and its number, and a number may come alone.
///
/// A blow lands on the body, but its number rises from above the head, where it hides no face; and numbers that rise
/// at the same time stand one above the other, so that "17", "22" and "19" never run together.
class Effets : public Container {
public:
    /// The drawn bounds of the figure that a point of the world lies on, if any.
    using Figure = std::function<std::optional<Rect>(Vec2)>;

    Effets(const commun::Services& services, Figure figure);

    void afficher_effet(const messages::MessageEffet& effet);

private:
    void afficher_nombre(Vec2 point, int nombre);
    /// Moves a new number clear of those in the air.
    void ecarter(EffetTexte& nouveau) const;
    /// The top of the lowest place, from `zone` up to `plafond` above it, that touches none of `enLAir`.
    static std::optional<double> plus_bas_libre(Rect zone, const std::vector<Rect>& enLAir, double plafond);
    void jouer_bande(const fiches::Fiche& fiche, const messages::MessageEffet& effet);
    void charger(const fiches::Fiche& fiche, const messages::MessageEffet& effet);
    std::shared_ptr<EffetAnimation> creer_animation(const fiches::Fiche& fiche, const Texture& bande);
    void jouer(const std::shared_ptr<EffetAnimation>& animation, const messages::MessageEffet& effet);

    const commun::Services& _services;
    Figure _figure;
    std::map<std::string, std::deque<std::shared_ptr<EffetAnimation>>> _pool;
};

} // namespace tarvel::jeuVue
