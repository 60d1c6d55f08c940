/*
 * Draws a bar as two stacked quads and shows a level by changing the width of the upper one, whose
 * left edge stays in place.
 */
#include "tarvel/jeuVue/iu/jauges/Jauge.h"

#include "platform/display/Quad.h"

namespace tarvel::jeuVue::iu {

Jauge::Jauge(double largeur, double hauteur, Rgb couleur, double bordure, Rgb fond)
    : _largeurJauge(largeur - 2 * bordure)
{
    add<Quad>(largeur, hauteur, fond)->set_touchable(false);
    _remplissage = add<Quad>(_largeurJauge, hauteur - 2 * bordure, couleur);
    _remplissage->set_position(bordure, bordure);
    _remplissage->set_touchable(false);
}

void Jauge::definir_niveau(double niveau)
{
    // For a bar 60 wide with a border of 2, the full fill is 56 wide and a level of 0.5 makes it
    // 28.
    _remplissage->set_width(niveau * _largeurJauge);
}

void Jauge::definir_couleur(Rgb couleur)
{
    _remplissage->set_color(couleur);
}

} // namespace tarvel::jeuVue::iu
