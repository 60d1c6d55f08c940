/*
 * Announces the end of a game on a panel that slides up to the middle of the screen and offers to
 * quit or to go on. `_attendReponse` is set when the panel is shown and cleared by the first
 * answer, so a second click does nothing. Going on slides the panel out and then detaches it,
 * while quitting only raises the event. `afficher` does not attach the panel to a parent.
 */
#include "tarvel/jeuVue/iu/finPartie/FinPartie.h"

#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/sauvegardes/ChargementPartie.h"

#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double LARGEUR = 480;
/// The band behind the texts: half dark, so that the game that goes on under it still shows.
constexpr Rect CADRE{-8, -8, 496, 272};
constexpr double OPACITE_CADRE = 0.5;
// Each button is 480 * 0.475 = 228 wide; the second starts at 252, which leaves a gap of 24.
constexpr double LARGEUR_BOUTON = LARGEUR * 0.475;
constexpr double DUREE_GLISSEMENT = 0.5;

} // namespace

FinPartie::FinPartie(const Contexte& contexte)
    : _contexte(contexte), _titre(contexte.champ({0, -16, LARGEUR, 120}, {.font = commun::Polices::MENUS, .size = 80})),
      _sousTitre(contexte.champ({0, 76, LARGEUR, 120}, {.font = commun::Polices::MENUS, .size = 32}))
{
    const auto fond = add<Quad>(CADRE.width, CADRE.height, BLACK);
    fond->set_position(CADRE.position());
    fond->set_alpha(OPACITE_CADRE);
    _titre->set_color(WHITE);
    add_child(_titre);
    add_child(_sousTitre);
    creer_bouton("game.end.quitButton", 0, &FinPartie::quitter);
    creer_bouton("game.end.continueButton", LARGEUR - LARGEUR_BOUTON, &FinPartie::continuer);
    // Half the whole panel's height, title to buttons, taken before any scale or pivot applies.
    set_pivot(LARGEUR / 2, height() / 2);
}

void FinPartie::creer_bouton(std::string_view cle, double x, void (FinPartie::*action)())
{
    const auto bouton = add<Button>(_contexte.services().theme, _contexte.texte(cle));
    bouton->set_width(LARGEUR_BOUTON);
    bouton->set_position(x, _sousTitre->bounds().bottom());
    bouton->on(ControlEvent::TRIGGERED, *this, action);
}

void FinPartie::afficher(bool gagne)
{
    const std::string cle = gagne ? "game.end.victory" : "game.end.defeat";
    _titre->set_text(_contexte.texte(cle));
    // A victory reads "game.end.victorySkirmish" in a versus game and "game.end.victory2"
    // otherwise.
    _sousTitre->set_text(_contexte.texte(cle + (_contexte.mode().versus ? "Skirmish" : "2")));
    _attendReponse = true;

    // An exit still under way would go on moving the panel and then remove it.
    _tween.stop();
    // The starting point depends on the scale, so `recadrer` has to set that beforehand.
    set_y(hors_ecran());
    _tween = _contexte.animateur().tween(*this, DUREE_GLISSEMENT, Easing::OUT_BACK).y_to(_contexte.ecran().y / 2);
}

void FinPartie::recadrer(double echelle)
{
    set_scale(echelle);
    set_x(_contexte.ecran().x / 2);
    // A panel on its way out is not called back.
    if (_attendReponse) {
        // The slide aims at the former screen's middle, so it is stopped and the panel put
        // straight at the new one.
        _tween.stop();
        set_y(_contexte.ecran().y / 2);
    }
}

void FinPartie::quitter()
{
    if (std::exchange(_attendReponse, false))
        emit(FinPartieEvent::QUITTER);
}

void FinPartie::continuer()
{
    if (!std::exchange(_attendReponse, false))
        return;
    _tween.stop();
    _tween = _contexte.animateur().tween(*this, DUREE_GLISSEMENT, Easing::IN_BACK);
    _tween.y_to(hors_ecran()).on_complete([this] { remove_from_parent(); });
    // Raised as the slide begins, so listeners do not wait for the panel to leave.
    emit(FinPartieEvent::CONTINUER);
}

double FinPartie::hors_ecran() const
{
    // The y at which the band's top edge meets the bottom of the screen. With a pivot of 130, a
    // scale of 2 and a screen 800 high, this is 800 + (130 + 8) * 2 = 1076. `OUT_BACK` and
    // `IN_BACK` overshoot, but both slides use this same point as their hidden end.
    return _contexte.ecran().y + (pivot().y - CADRE.y) * scale_y();
}

} // namespace tarvel::jeuVue::iu
