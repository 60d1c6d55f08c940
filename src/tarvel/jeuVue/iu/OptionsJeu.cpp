/*
 * Builds the pause panel once, with its buttons, and fits it to the screen whenever it is added to
 * the stage or the window is resized. Each choice is emitted as an event for the owner to act on;
 * the panel itself only detaches from its parent. Resuming, saving and quitting close it, while
 * opening the general options leaves it in place.
 */
#include "tarvel/jeuVue/iu/OptionsJeu.h"

#include "platform/controls/ButtonGroup.h"
#include "platform/display/PushButton.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/jeuVue/iu/Plaque.h"
#include "tarvel/sauvegardes/ChargementPartie.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double LARGEUR = 320;
constexpr double HAUTEUR = 200;
constexpr double HAUTEUR_SAUVEGARDE = 40;
constexpr double HAUTEUR_TITRE = 48;
// The negative y makes the title straddle the top edge: of its 48 units, 28.8 stand above the
// panel and 19.2 inside.
constexpr Rect CADRE_TITRE{LARGEUR / 4, -0.6 * HAUTEUR_TITRE, LARGEUR / 2, HAUTEUR_TITRE};
constexpr double ECHELLE_BOUTONS = 0.5;
/// The stage on which the panel has its drawn size.
constexpr Vec2 ECRAN_REFERENCE{640, 400};

} // namespace

OptionsJeu::OptionsJeu(const Contexte& contexte)
    : _contexte(contexte), _hauteur(HAUTEUR + (contexte.mode().campagne ? 0 : HAUTEUR_SAUVEGARDE))
{
    add<Plaque>(Plaque::BOIS_SOMBRE, 2.5, true)->placer({0, 0, LARGEUR, _hauteur});
    add<Plaque>(Plaque::BOIS, 2, true)->placer(CADRE_TITRE);
    add_child(contexte.ligne(CADRE_TITRE.inflated(-12, 0), 32, contexte.texte("game.options.title")));
    creer_boutons();

    const auto fermer = add<PushButton>(contexte.region("closeButton"));
    fermer->center_pivot();
    fermer->set_scale(ECHELLE_BOUTONS);
    // With its pivot at the centre and y left at 0, the button sits on the panel's top right
    // corner.
    fermer->set_x(LARGEUR);
    fermer->on(PushEvent::TRIGGERED, *this, &OptionsJeu::reprendre);

    on(StageEvent::ADDED_TO_STAGE, *this, &OptionsJeu::recadrer);
    contexte.services().bus.on(commun::MainEvent::REDIMENSIONNER, *this, &OptionsJeu::recadrer);
}

void OptionsJeu::creer_boutons()
{
    const auto groupe = add<ButtonGroup>(_contexte.services().theme);
    // The action has a deduced type so that methods and lambdas can both be given. Buttons are
    // added to the group in the order of the calls.
    const auto proposer = [&](std::string_view cle, Skin aspect, auto action) {
        groupe->add_button(_contexte.texte(cle), aspect).on(ControlEvent::TRIGGERED, *this, action);
    };
    proposer("game.options.returnToGame", Skin::MAIN_BUTTON, &OptionsJeu::reprendre);
    proposer("game.options.options", Skin::BUTTON, [this] { emit(commun::EcranEvent::OPTIONS); });
    if (!_contexte.mode().campagne)
        proposer("game.options.saveGame", Skin::BUTTON, &OptionsJeu::sauvegarder);
    proposer("game.options.quitGame", Skin::BUTTON, &OptionsJeu::quitter);
    groupe->set_scale(ECHELLE_BOUTONS);
    groupe->set_position(20, 34);
}

void OptionsJeu::recadrer()
{
    const Vec2 ecran = _contexte.ecran();
    // The smaller ratio is used so that the panel fits both ways. On 1280 by 720 the ratios are 2
    // and 1.8, so a panel of 320 by 240 becomes 576 by 432 and is centred at (352, 144).
    const double echelle = std::min(ecran.x / ECRAN_REFERENCE.x, ecran.y / ECRAN_REFERENCE.y);
    set_scale(echelle);
    set_position((ecran - Vec2{LARGEUR, _hauteur} * echelle) / 2);
}

void OptionsJeu::reprendre()
{
    emit(IUEvent::REPRENDRE);
    remove_from_parent();
}

// The save request goes out before the one to resume, so listeners hear of it while the game has
// not yet been told to go on.
void OptionsJeu::sauvegarder()
{
    emit(IUEvent::SAUVEGARDER);
    reprendre();
}

// Quitting does not announce a resumption. The panel is still detached, because its owner takes a
// panel with a parent for an open one.
void OptionsJeu::quitter()
{
    emit(IUEvent::QUITTER);
    remove_from_parent();
}

} // namespace tarvel::jeuVue::iu
