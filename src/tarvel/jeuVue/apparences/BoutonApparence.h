#pragma once

#include "platform/graphics/Bitmap.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

namespace tarvel::jeuVue {

/// One choice for a layer of a hero's looks: a picture, or a swatch of colour.
class BoutonApparence : public iu::Bouton {
public:
    /// One cell of a walking sheet, at twice its size in the world.
    static constexpr int LARGEUR = 64;
    static constexpr int HAUTEUR = 96;

    BoutonApparence(const commun::Services& services, Rgb couleur);
    BoutonApparence(const commun::Services& services, const Bitmap& image);
};

} // namespace tarvel::jeuVue
