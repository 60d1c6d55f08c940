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

void MessageImportant::afficher(std::string texte, double echelle, bool alerte)
{
    const double debord = std::max(CADRE.width + 2 * MARGE - _contexte.ecran().x / echelle, 0.0) / 2;
    const auto champ = _contexte.champ(
        CADRE.inflated(-debord, 0),
        {.font = commun::Polices::fontName, .size = 32, .color = alerte ? COULEUR_ALERTE : WHITE}, std::move(texte));
    champ->set_shrink_to_fit(true);
    add_child(champ);
    set_position(_contexte.ecran() / 2);
    set_alpha(0);
    set_scale(2);

    const double attente = alerte ? 4 : 2;
    const double course = (alerte ? 32 : -80) * echelle;
    Animator& animateur = _contexte.animateur();
    animateur.tween(*this, DUREE_FONDU).fade_to(1).scale_to(echelle);
    animateur.tween(*this, DUREE_FONDU).delay(attente).fade_to(0).y_to(y() + course).on_complete([this] {
        remove_from_parent();
    });
}

} // namespace tarvel::jeuVue::iu
