/*
 * Paints a plate as filled rounded rectangles laid one over another, and repaints it only when its
 * size or colour has really changed.
 */
#include "tarvel/jeuVue/iu/Plaque.h"

#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

constexpr Paint LAITON{0xF7DC8A, 1, 0xA5742C};
/// The radius of the outer corners, in thicknesses of the outline.
constexpr double ARRONDI = 4;

} // namespace

Plaque::Plaque(Rgb couleur, double trait, bool cerclee) : _couleur(couleur), _trait(trait), _cerclee(cerclee) {}

void Plaque::placer(const Rect& cadre)
{
    set_position(cadre.position());
    if (std::exchange(_taille, cadre.size()) != cadre.size())
        dessiner();
}

void Plaque::definir_couleur(Rgb couleur)
{
    if (std::exchange(_couleur, couleur) != couleur)
        dessiner();
}

void Plaque::dessiner()
{
    // Moving inwards takes the same amount off the corner radius, which keeps the bands even. With
    // a `trait` of 4, a `cerclee` plate has 4 pixels of ink, 4 of brass and 2 of ink, then the
    // colour from 10 pixels in with a radius of 16 - 10 = 6.
    const auto contour = [this](double traits) {
        const double retrait = traits * _trait;
        return Path::rectangle(Rect{0, 0, _taille.x, _taille.y}.inflated(-retrait, -retrait),
                               ARRONDI * _trait - retrait);
    };
    Drawing dessin;
    dessin.fill(contour(0), {ENCRE});
    if (_cerclee)
        dessin.fill(contour(1), LAITON).fill(contour(2), {ENCRE});
    dessin.fill(contour(_cerclee ? 2.5 : 1), {_couleur});
    set_drawing(std::move(dessin));
}

} // namespace tarvel::jeuVue::iu
