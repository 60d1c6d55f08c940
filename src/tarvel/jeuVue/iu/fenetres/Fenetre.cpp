/*
 * Opens, closes, drags and fits a window whose position is that of its centre. recadrer() works
 * out the visible scale and the hidden place, and has to run before the first afficher() so that
 * the opening starts from there. afficher() then switches between apparaitre() and disparaitre(),
 * which share one tween. Having a parent means being shown, and _sortante tells that the last
 * switch was a closing. _place keeps the centre as fractions of the stage, from which
 * position_visible() derives the actual position.
 */
#include "tarvel/jeuVue/iu/fenetres/Fenetre.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double DUREE_OUVERTURE = 0.5;
// Too small to be seen, yet not 0, a scale that has no inverse.
constexpr double ECHELLE_INVISIBLE = 0.01;
constexpr double HAUTEUR_TITRE = 64;
constexpr double MARGE = 8;
constexpr double MARGE_BASSE = 12;

} // namespace

Fenetre::Fenetre(const Contexte& contexte, std::string texteTitre, Container& conteneur, Texture fond, Vec2 place)
    : _contexte(contexte), _conteneur(conteneur), _fond(add<Image>(std::move(fond))), _place(place)
{
    center_pivot();
    // Created before the title, whose width is what the button leaves free.
    boutonFermer = add<PushButton>(contexte.region("closeButton"));
    boutonFermer->set_position(_fond->width() - boutonFermer->width() - 6, 6);
    boutonFermer->on(PushEvent::TRIGGERED, *this, &Fenetre::afficher);

    titre = contexte.ligne({MARGE, 4, _fond->width() - boutonFermer->width() - 2 * MARGE, HAUTEUR_TITRE}, 52,
                           std::move(texteTitre));
    titre->set_touchable(true);
    titre->set_cursor(Cursor::HAND);
    titre->on(TouchEvent::TOUCH, *this, &Fenetre::deplacer);
    add_child(titre);
}

std::shared_ptr<ScrollContainer> Fenetre::ajouter_liste(double gauche)
{
    auto liste = add<ScrollContainer>(_contexte.services().theme, _fond->width() - gauche - MARGE,
                                      _fond->height() - HAUT_CONTENU - MARGE_BASSE,
                                      Layout{.kind = Layout::VERTICAL, .gap = ESPACEMENT});
    liste->set_position(gauche, HAUT_CONTENU);
    return liste;
}

void Fenetre::afficher()
{
    _tweenPosition.stop();
    // A window on its way out still has its parent, so a second call sends it out again rather
    // than reopening it.
    _sortante = parent() != nullptr;
    if (_sortante)
        disparaitre();
    else
        apparaitre();
}

void Fenetre::apparaitre()
{
    _conteneur.add_child(share(*this));
    _tweenPosition = _contexte.animateur().tween(*this, DUREE_OUVERTURE, Easing::OUT_BACK);
    _tweenPosition.move_to(position_visible()).scale_to(_echelleVisible);
}

void Fenetre::disparaitre()
{
    _tweenPosition = _contexte.animateur().tween(*this, DUREE_OUVERTURE, Easing::IN_BACK);
    // The window keeps its parent until the animation ends, or it would vanish at once.
    _tweenPosition.move_to(_positionInvisible).scale_to(ECHELLE_INVISIBLE).on_complete([this] {
        remove_from_parent();
    });
}

void Fenetre::recadrer(double echelle, const DisplayObject* origine)
{
    // A window too large for the stage shrinks until it fits.
    const Vec2 ecran = _contexte.ecran();
    // A background 800 wide on a stage 600 wide limits the scale to 0.75.
    _echelleVisible = std::min({echelle_widget(echelle), ecran.x / _fond->width(), ecran.y / _fond->height()});
    _positionInvisible = origine ? origine->local_to_global(origine->local_bounds().center()) : ecran / 2;

    // An animation is cut short at its end: a window that was closing does not come back.
    _tweenPosition.stop();
    if (_sortante)
        remove_from_parent();
    set_position(parent() ? position_visible() : _positionInvisible);
    set_scale(parent() ? _echelleVisible : ECHELLE_INVISIBLE);
}

void Fenetre::deplacer(const TouchEvent& evenement)
{
    const Touch* toucher = evenement.touch(*titre, TouchPhase::MOVED);
    if (!toucher || !stage())
        return;

    const Vec2 ecran = _contexte.ecran();
    const Vec2 voulue = position() + toucher->position - toucher->previous;
    // The wish is stored before it is bounded, but the next move starts from the bounded position,
    // so overshoot does not pile up.
    _place = {voulue.x / ecran.x, voulue.y / ecran.y};
    set_position(position_visible());
}

Vec2 Fenetre::position_visible() const
{
    const Vec2 ecran = _contexte.ecran();
    // With a pivot of 200 and a scale of 0.5 the half width is 100, so on a stage of 1000 the
    // centre stays between 100 and 900. The scale set by recadrer() keeps these limits in order.
    const Vec2 moitie = pivot() * _echelleVisible;
    return {bounded(ecran.x * _place.x, moitie.x, ecran.x - moitie.x),
            bounded(ecran.y * _place.y, moitie.y, ecran.y - moitie.y)};
}

} // namespace tarvel::jeuVue::iu
