#pragma once

#include <cmath>

namespace tarvel::jeuModele {

/// Turns a heading by one step towards another, the shorter way round. False, with the heading left alone, when it is
/// already within one step.
inline bool braquer(double& rotation, double cap, double pas)
{
    constexpr double DEMI_TOUR = 3.14;
    constexpr double TOUR = 6.28;

    const double ecart = std::abs(rotation - cap);
    if (ecart <= pas) {
        return false;
    }
    rotation += (rotation < cap) != (ecart > DEMI_TOUR) ? pas : -pas;
    if (rotation > DEMI_TOUR) {
        rotation -= TOUR;
    } else if (rotation < -DEMI_TOUR) {
        rotation += TOUR;
    }
    return true;
}

} // namespace tarvel::jeuModele
