#pragma once

#include "tarvel/jeuVue/persos/Decor.h"

namespace tarvel::jeuVue {

/// A projectile that spins by `deltaRotation` radians at each displayed frame, for as long as it is on the stage.
class AutoRotation : public Decor {
public:
    AutoRotation(const commun::Services& services, double deltaRotation);

private:
    void tourner();

    double _deltaRotation;
};

} // namespace tarvel::jeuVue
