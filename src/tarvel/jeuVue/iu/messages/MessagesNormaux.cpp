/*
 * Stacks lines downward in order of arrival and removes them from the top. One timer serves the
 * first line: `compter` starts it, `estomper` fades the line when it fires, and the end of the
 * fade removes the line, slides the others up and counts for the next. Leaving the stage stops the
 * timer, and coming back restarts it.
 */
#include "tarvel/jeuVue/iu/messages/MessagesNormaux.h"

#include <utility>

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double HAUTEUR_LIGNE = 44;
constexpr int NB_LIGNES_MAX = 5;
constexpr double DUREE_LIGNE = 4000;
constexpr double DUREE_FONDU = 0.5;
constexpr double DUREE_GLISSEMENT = 0.75;

} // namespace

MessagesNormaux::MessagesNormaux(const Contexte& contexte)
    : _contexte(contexte), _timer(contexte.loop(), *this, DUREE_LIGNE, 1, [this] { estomper(); })
{
    set_touchable(false);
    set_pivot(LARGEUR / 2, 0);
    // Lines are given their time on the screen: a mission's dialogue, which takes the interface's place, holds them.
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { _timer.stop(); });
    on(StageEvent::ADDED_TO_STAGE, *this, &MessagesNormaux::compter);
}

void MessagesNormaux::afficher(std::string texte, Rgb couleur)
{
    // The count is read before the line is added, so it gives the free slot: the third line goes
    // to y = 88.
    const auto ligne =
        _contexte.ligne({0, child_count() * HAUTEUR_LIGNE, _largeur, HAUTEUR_LIGNE}, 40, std::move(texte));
    ligne->set_color(couleur);
    add_child(ligne);
    compter();
    // A sixth line drives the oldest out at once, without a fade, and the others jump to their
    // slots.
    if (child_count() > NB_LIGNES_MAX)
        retirer_premiere(false);
}

void MessagesNormaux::limiter_largeur(double largeur)
{
    _largeur = std::min(largeur, LARGEUR);
    // The pivot follows the width, which keeps the lines centred on the container's x.
    set_pivot(_largeur / 2, 0);
    for (const auto& ligne : children())
        ligne->set_width(_largeur);
}

void MessagesNormaux::estomper()
{
    _contexte.animateur().tween(*children().front(), DUREE_FONDU).fade_to(0).owned_by(*this).on_complete([this] {
        retirer_premiere(true);
        if (children().empty())
            _timer.stop();
        else
            compter();
    });
}

void MessagesNormaux::compter()
{
    // A running count belongs to the first line, so a newcomer must not restart it.
    if (stage() && !children().empty() && !_timer.running())
        _timer.restart();
}

void MessagesNormaux::retirer_premiere(bool glisser)
{
    // Were it fading, the end of its fade would take the next line too.
    Animator& animateur = _contexte.animateur();
    animateur.stop_tweens(*children().front());
    remove_child(*children().front());

    // Slots are counted afresh from 0 rather than shifted by one height, so a line stopped in the
    // middle of a slide still ends in the right place.
    double y = 0;
    for (const auto& ligne : children()) {
        animateur.stop_tweens(*ligne);
        if (glisser)
            animateur.tween(*ligne, DUREE_GLISSEMENT).y_to(y);
        else
            ligne->set_y(y);
        y += HAUTEUR_LIGNE;
    }
}

} // namespace tarvel::jeuVue::iu
