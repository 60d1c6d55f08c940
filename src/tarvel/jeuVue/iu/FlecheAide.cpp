/*
 * An arrow placed beside a target button, which shrinks and grows for as long as it is on the
 * stage. Placing, rescaling and joining the stage all lead to `pulser`, which restarts the
 * animation from the full scale.
 */
#include "tarvel/jeuVue/iu/FlecheAide.h"

#include "platform/display/PushButton.h"

#include <numbers>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double DUREE_PULSATION = 0.75;
constexpr double CREUX_PULSATION = 0.8;

} // namespace

FlecheAide::FlecheAide(const Contexte& contexte) : Image(contexte.region("helpArrow")), _contexte(contexte)
{
    set_touchable(false);
    center_pivot();
    on(StageEvent::ADDED_TO_STAGE, *this, &FlecheAide::pulser);
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { _pulsation.stop(); });
}

void FlecheAide::afficher(DisplayObject& bouton, double echelle, bool gauche)
{
    // Without this, pressing the previous button would still remove the arrow from its new one.
    if (_boutonCible)
        _boutonCible->off(*this);
    _boutonCible = &bouton;
    _gauche = gauche;
    bouton.on(PushEvent::TRIGGERED, *this, &DisplayObject::remove_from_parent);
    recadrer(echelle);
}

void FlecheAide::recadrer(double echelle)
{
    if (!_boutonCible)
        return;

    _echelle = echelle_widget(echelle);
    const Rect cible = parent() ? _boutonCible->bounds_in(*parent()) : _boutonCible->bounds();
    // Taken from the unscaled bounds, since the pulse keeps changing the real size. At scale 1 the
    // widget scale is 0.5, so a picture 64 wide gives a half-width of 16.
    const Vec2 moitie = local_bounds().size() * _echelle / 2;
    set_position(_gauche ? cible.right() + moitie.x : cible.x - moitie.x, cible.y - moitie.y);
    set_rotation(_gauche ? std::numbers::pi / 2 : 0);
    pulser();
}

void FlecheAide::pulser()
{
    _pulsation.stop();
    set_scale(_echelle);
    // Off the stage only the scale is set; `ADDED_TO_STAGE` calls this again and starts the tween.
    if (!stage())
        return;
    _pulsation = _contexte.animateur().tween(*this, DUREE_PULSATION, Easing::IN_OUT);
    _pulsation.scale_to(_echelle * CREUX_PULSATION).repeat(Tween::FOREVER).yoyo();
}

} // namespace tarvel::jeuVue::iu
