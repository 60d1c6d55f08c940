/*
 * Keeps the corner where a drag began and, for each new point, rebuilds the drawing from nothing:
 * one faint fill and four solid edges.
 */
#include "tarvel/jeuVue/RectangleSelection.h"

#include "platform/display/Quad.h"

#include <cmath>

namespace tarvel::jeuVue {

namespace {

constexpr double TAILLE_MIN = 32;
constexpr Rgb COULEUR = 0x2D5E0D;
constexpr double ALPHA_FOND = 0.15;
constexpr double TRAIT = 2;

} // namespace

RectangleSelection::RectangleSelection(Vec2 origine) : _origine(origine)
{
    set_touchable(false);
}

bool RectangleSelection::depasse_seuil(Vec2 point) const
{
    // Either axis alone is enough: 33 across and 0 down passes, exactly 32 does not.
    return std::abs(point.x - _origine.x) > TAILLE_MIN || std::abs(point.y - _origine.y) > TAILLE_MIN;
}

void RectangleSelection::actualiser(Vec2 point)
{
    _zone = Rect{_origine.x, _origine.y}.united({point.x, point.y});
    const auto peindre = [this](const Rect& zone, double opacite) {
        const auto aplat = add<Quad>(zone.width, zone.height, COULEUR);
        aplat->set_position(zone.position());
        aplat->set_alpha(opacite);
    };

    remove_children();
    peindre(_zone, ALPHA_FOND);
    const auto [x, y, largeur, hauteur] = _zone;
    // Each edge starts with no thickness and grows by 1 on every side, so the line straddles the
    // border and the corners close.
    for (const Rect& bord :
         {Rect{x, y, largeur, 0}, {x, y + hauteur, largeur, 0}, {x, y, 0, hauteur}, {x + largeur, y, 0, hauteur}})
        peindre(bord.inflated(TRAIT / 2, TRAIT / 2), 1);
}

} // namespace tarvel::jeuVue
