#include "tarvel/jeuVue/apparences/BoutonApparence.h"

namespace tarvel::jeuVue {

namespace {

/// A middle tone, against which both pale cloth and dark eyes show, and an empty choice is still a button.
constexpr Rgb FOND_IMAGE = 0xA98A5E;

Texture face(Rgb couleur, const Bitmap& image = {})
{
    Bitmap tuile(BoutonApparence::LARGEUR, BoutonApparence::HAUTEUR, opaque(couleur));
    tuile.draw(image);
    return Texture(std::move(tuile));
}

} // namespace

BoutonApparence::BoutonApparence(const commun::Services& services, Rgb couleur) : Bouton(services, face(couleur)) {}

BoutonApparence::BoutonApparence(const commun::Services& services, const Bitmap& image)
    : Bouton(services, face(FOND_IMAGE, image))
{
}

} // namespace tarvel::jeuVue
