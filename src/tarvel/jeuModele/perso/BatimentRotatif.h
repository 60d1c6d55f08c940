#pragma once

#include "tarvel/jeuModele/perso/BatimentOffensif.h"

namespace tarvel::jeuModele {

/// A turret: its gun turns towards the target at a fixed rate, and fires when it is on it and has reloaded.
class BatimentRotatif final : public BatimentOffensif {
public:
    static constexpr int INTERVAL_ROTATION = 80;

    explicit BatimentRotatif(Monde& sonMonde);

    /// The record must have `rotateTower`.
    void init(const Fiche& donnee) override;

    double rotation = 0;

protected:
    void gerer_ia() override;
    void attaquer() override;

private:
    void tourner();

    Minuteur _rotationTimer;
    Minuteur _timerAttaque; ///< Runs while it reloads.
};

} // namespace tarvel::jeuModele
