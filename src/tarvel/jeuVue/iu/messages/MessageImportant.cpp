/*
 * Zooms a text in, holds it, then fades it while it drifts, and removes the whole message.
 * `afficher` must set the scale and the alert flag before `jouer` reads them; `jouer` runs from
 * there if there is a stage, else from the stage event. Leaving the stage before the fade begins
 * stops both tweens, and a return starts them again.
 */
#include "tarvel/jeuVue/iu/messages/MessageImportant.h"

#include "tarvel/commun/Polices.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr Rect CADRE{-256, -60, 512, 120};
/// Left free on each side of the stage, for the round buttons.
constexpr double MARGE = 64;
constexpr Rgb COULEUR_ALERTE = 0xCC0000;
constexpr double DUREE_FONDU = 0.75;

} // namespace

MessageImportant::MessageImportant(const Contexte& contexte) : _contexte(contexte)
{
    on(StageEvent::ADDED_TO_STAGE, *this, &MessageImportant::jouer);
    on(StageEvent::REMOVED_FROM_STAGE, *this, &MessageImportant::suspendre);
}

void MessageImportant::afficher(std::string texte, double echelle, bool alerte)
{
    _echelle = echelle;
    _alerte = alerte;
    // Half of what the frame and its margins lack on the screen: with 500 of width at scale 1,
    // (512 + 128 - 500) / 2 = 70. A wide enough screen gives 0.
    const double debord = std::max(CADRE.width + 2 * MARGE - _contexte.ecran().x / echelle, 0.0) / 2;
    const auto champ = _contexte.champ(
        CADRE.inflated(-debord, 0),
        {.font = commun::Polices::fontName, .size = 32, .color = alerte ? COULEUR_ALERTE : WHITE}, std::move(texte));
    champ->set_shrink_to_fit(true);
    add_child(champ);
    if (stage())
        jouer();
}

void MessageImportant::jouer()
{
    // The stage event can come before there is a text, and a message already under way must not
    // start over.
    if (children().empty() || _disparition.running() || vu())
        return;
    set_position(_contexte.ecran() / 2);
    set_alpha(0);
    set_scale(2);

    const double attente = _alerte ? 4 : 2;
    // An alert sinks by 32 and a plain message rises by 80, both times the scale.
    const double course = (_alerte ? 32 : -80) * _echelle;
    Animator& animateur = _contexte.animateur();
    _apparition = animateur.tween(*this, DUREE_FONDU).fade_to(1).scale_to(_echelle);
    // The wait counts from the start of the zoom, so an alert stands at its final size for 4 -
    // 0.75 = 3.25 before it fades.
    _disparition = animateur.tween(*this, DUREE_FONDU).delay(attente).fade_to(0).y_to(y() + course).on_complete([this] {
        remove_from_parent();
    });
}

void MessageImportant::suspendre()
{
    if (vu())
        return;
    _apparition.stop();
    _disparition.stop();
}

} // namespace tarvel::jeuVue::iu
