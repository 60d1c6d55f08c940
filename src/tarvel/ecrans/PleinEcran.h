#pragma once

#include "platform/display/Image.h"
#include "tarvel/Plateforme.h"

namespace tarvel::ecrans {

/// The size for which full-screen pictures are drawn.
inline constexpr Vec2 TAILLE_DECOR{1280, 800};

/// The scale at which such a picture covers a screen.
inline double echelle_decor(Vec2 ecran)
{
    return std::max(ecran.x / TAILLE_DECOR.x, ecran.y / TAILLE_DECOR.y);
}

/// Covers the screen with it, cropped equally on the two sides that overflow.
inline void couvrir(Image& decor, Vec2 ecran)
{
    const double echelle = echelle_decor(ecran);
    decor.set_scale(echelle);
    decor.set_position((ecran - TAILLE_DECOR * echelle) / 2);
}

} // namespace tarvel::ecrans
