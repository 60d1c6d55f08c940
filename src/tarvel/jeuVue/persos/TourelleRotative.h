#pragma once

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/persos/Decor.h"

namespace tarvel::jeuVue {

class Animation;

/// A tower whose turret turns towards its target and recoils at each shot, while its base stays still.
class TourelleRotative : public Decor {
public:
    /// `fiche` has a `rotateTower`, and outlives the sprite.
    TourelleRotative(const commun::Services& services, const fiches::Fiche& fiche) : Decor(services), _fiche(fiche) {}

    /// Dropped until the turret has loaded.
    void definir_rotation(double rotation) override;

protected:
    void finir_chargement2(const Texture& texture) override;
    void jouer() override;

private:
    void poser_tourelle();

    const fiches::Fiche& _fiche;
    std::shared_ptr<Animation> _tourelle;
};

} // namespace tarvel::jeuVue
