/*
 * Turns touches on a button into clicks, repeated clicks and long presses. `onTouch` holds at most
 * one press: it starts one with `presser`, then follows that finger by its id and ignores the
 * others until it lifts, strays or is cancelled. `presser` starts the timers that the two public
 * flags ask for. Every end of a press goes through `relacher`, which restores the background and
 * stops both timers.
 */
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include "tarvel/jeuVue/iu/fenetres/InfosEvent.h"

#include <algorithm>
#include <cmath>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double ECHELLE_APPUI = 0.9;
/// How far, along either axis of the stage, a press may stray and still click.
constexpr double TOLERANCE = 16;
constexpr double PREMIERE_REPETITION = 800;
constexpr double REPETITION_MIN = 200;
constexpr double DUREE_CLIQUE_LONG = 1000;
constexpr double ECHELLE_AIDE = 0.75;

} // namespace

Bouton::Bouton(const Contexte& contexte, Texture texture)
    : _contexte(contexte), _fond(add<Image>(std::move(texture))),
      _timerRepetition(contexte.loop(), *this, PREMIERE_REPETITION, 0, [this] { repeter(); }),
      _timerCliqueLong(contexte.loop(), *this, DUREE_CLIQUE_LONG, 1, [this] { cliquer_long(); })
{
    _fond->center_pivot();
    // With the pivot at its centre, the picture shrinks towards its middle, and this offset keeps
    // its top left corner at the origin.
    _fond->set_position(_fond->pivot());
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &Bouton::onTouch);
    on(StageEvent::REMOVED_FROM_STAGE, *this, &Bouton::relacher);
}

void Bouton::definir_actif(bool actif)
{
    _actif = actif;
    set_cursor(actif ? Cursor::HAND : Cursor::ARROW);
    if (!actif)
        relacher();
}

void Bouton::detruire()
{
    relacher();
    remove_listeners();
    remove_from_parent();
}

void Bouton::ajouter_aide(std::string id, double marge)
{
    _boutonSecondaire = add<Bouton>(_contexte, _contexte.region("helpButton"));
    _boutonSecondaire->set_scale(ECHELLE_AIDE);
    _boutonSecondaire->set_position(local_bounds().width - _boutonSecondaire->width() - marge, marge);
    _boutonSecondaire->on(BoutonEvent::CLIQUE, *this, [this, id = std::move(id)] { emit(InfosEvent::INFOS, {id}); });
}

void Bouton::onTouch(const TouchEvent& evenement)
{
    if (!_appui) {
        const Touch* debut = evenement.touch(*this, TouchPhase::BEGAN);
        // A press on the help button belongs to that button alone, so this one must not shrink or
        // click as well.
        const bool surSecondaire = debut && _boutonSecondaire && _boutonSecondaire->contains(debut->target);
        if (debut && !surSecondaire && (_actif || cliquesLongs))
            presser(*debut);
        return;
    }

    const auto toucher = std::ranges::find(evenement.touches, _appui->id, &Touch::id);
    if (toucher == evenement.touches.end())
        return;
    const Vec2 ecart = toucher->position - _appui->position;
    if (toucher->phase == TouchPhase::CANCELLED || std::abs(ecart.x) > TOLERANCE || std::abs(ecart.y) > TOLERANCE) {
        relacher();
    } else if (toucher->phase == TouchPhase::ENDED) {
        relacher();
        cliquer();
    }
}

void Bouton::cliquer()
{
    // The test is needed here because an inactive button can still be held down for the sake of a
    // long press.
    if (_actif)
        emit(BoutonEvent::CLIQUE);
}

void Bouton::presser(const Touch& toucher)
{
    _appui = toucher;
    _fond->set_scale(ECHELLE_APPUI);
    if (multiCliques) {
        _timerRepetition.set_period(PREMIERE_REPETITION);
        _timerRepetition.restart();
    }
    if (cliquesLongs)
        _timerCliqueLong.restart();
}

void Bouton::relacher()
{
    _appui.reset();
    _fond->set_scale(1);
    _timerRepetition.stop();
    _timerCliqueLong.stop();
}

void Bouton::repeter()
{
    // The wait halves down to the floor, so the periods run 800, 400, 200, 200.
    _timerRepetition.set_period(std::max(_timerRepetition.period() / 2, REPETITION_MIN));
    cliquer();
}

void Bouton::cliquer_long()
{
    // Ending the press first means that the finger's later lift finds no `_appui` and adds no
    // click.
    relacher();
    emit(BoutonEvent::CLIQUE_LONG);
}

} // namespace tarvel::jeuVue::iu
