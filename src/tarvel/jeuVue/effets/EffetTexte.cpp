/*
 * Sets a number above a point and floats it away on request. The rise is measured from where the
 * number stands when `envoler` is called, so any move by its layer must come before.
 */
#include "tarvel/jeuVue/effets/EffetTexte.h"

#include "platform/display/Stage.h"
#include "tarvel/commun/Polices.h"

#include <utility>

namespace tarvel::jeuVue {

namespace {

constexpr double COTE = 32;
constexpr double TAILLE_TEXTE = 20;
constexpr double MONTEE = 48;
constexpr double DUREE = 2;

} // namespace

EffetTexte::EffetTexte(Stage& stage, Vec2 point, std::string texte)
    : TextField(stage.fonts(), COTE, COTE, std::move(texte),
                {.font = commun::Polices::DEGATS, .size = TAILLE_TEXTE, .wrap = false}),
      _animateur(stage.animator())
{
    // For a point at (100, 200) the corner is (84, 168): centred across, with the lower edge on
    // the point.
    set_position(point.x - COTE / 2, point.y - COTE);
}

Rect EffetTexte::chiffres() const
{
    return transform().apply(text_bounds());
}

void EffetTexte::envoler()
{
    _animateur.tween(*this, DUREE).y_to(y() - MONTEE).on_complete([this] { remove_from_parent(); });
}

} // namespace tarvel::jeuVue
