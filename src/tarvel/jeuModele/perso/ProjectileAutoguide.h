#pragma once

#include "tarvel/jeuModele/perso/Projectile.h"

#include <memory>

namespace tarvel::jeuModele {

/// A missile that steers towards its target, and takes the nearest other one when that is gone. It does no damage
/// without a launcher.
class ProjectileAutoguide final : public Projectile {
public:
    explicit ProjectileAutoguide(Monde& sonMonde);

    /// Leaves after `delai` seconds with the heading `angle`, and turns by `virage` radians a step at most.
    void lancer(Vivant& visee, int score, int portee, double angle, double virage, double delai = 0);

    std::shared_ptr<Vivant> cible;
    double vitesseRotationBase = 0;

protected:
    void deplacer() override;
    int toucher(Vivant& victime) override;
    void apres_destruction() override;
};

} // namespace tarvel::jeuModele
