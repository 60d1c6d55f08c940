/*
 * Works out the scale and position of the play area from the hero, the screen and the map. Changes
 * of zoom go through `actualiser_zoom`, which bounds the target and then places the area again
 * with `gerer_scrolling`. An animated zoom repeats that placement at each update, so the hero
 * stays framed while the scale changes.
 */
#include "tarvel/jeuVue/zoom/Zoom.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/persos/Perso.h"

#include <algorithm>

namespace tarvel::jeuVue {

namespace {

constexpr double ZOOM_MAX = 3;
constexpr double ZOOM_VITESSE = 0.2;
constexpr double DUREE_ZOOM = 0.5;
constexpr double DUREE_SCROLLING = 2;
/// A scroll takes a new target only once it has covered this much of its way.
constexpr double SEUIL_RELANCE = 0.5;

// The object itself counts, as well as its ancestors.
bool dans_une_liste(const DisplayObject* objet)
{
    while (objet && !dynamic_cast<const ScrollContainer*>(objet))
        objet = objet->parent();
    return objet != nullptr;
}

} // namespace

Zoom::Zoom(Stage& stage, DisplayObject& zoneJeu, Vec2 tailleCarte, const Perso& joueur)
    : _stage(stage), _zoneJeu(zoneJeu), _tailleCarte(tailleCarte), _joueur(joueur)
{
    actualiser_taille_ecran();
}

void Zoom::gerer_zoom(const commun::ZoomEvent& molette)
{
    const DisplayObject* survole = _stage.object_at({molette.cibleX, molette.cibleY});
    if (survole && !dans_une_liste(survole))
        actualiser_zoom(_zoom * (molette.delta > 0 ? 1 + ZOOM_VITESSE : 1 - ZOOM_VITESSE), false);
}

void Zoom::actualiser_taille_ecran()
{
    // The larger ratio wins so that the map fills the screen both ways: a 1000 x 800 screen on a
    // 4000 x 2000 map gives 0.4, not 0.25.
    _zoomMin = std::max(_stage.size().x / _tailleCarte.x, _stage.size().y / _tailleCarte.y);
    actualiser_zoom(_zoom, true);
}

void Zoom::actualiser_zoom(double zoom, bool immediat)
{
    // `_zoom` is the target, not the scale on screen, so quick notches add up: 1, 1.2, 1.44.
    _zoom = bounded(zoom, _zoomMin, ZOOM_MAX);
    _tweenZoom.stop();
    if (immediat) {
        _zoneJeu.set_scale(_zoom);
    } else {
        _tweenZoom = _stage.animator().tween(_zoneJeu, DUREE_ZOOM).scale_to(_zoom).owned_by(*this);
        _tweenZoom.on_update([this] { gerer_scrolling(true); });
    }
    gerer_scrolling(true);
}

void Zoom::gerer_scrolling(bool immediat)
{
    if (!immediat && _joueurPrecedent == point_suivi())
        return;
    _joueurPrecedent = point_suivi();

    // The scale of the moment, not the target, so that the position suits what is drawn now.
    const Vec2 cible = position_cible(_zoneJeu.scale_x());
    if (immediat) {
        _tweenScrolling.stop();
        _zoneJeu.set_position(cible);
    } else if (!_tweenScrolling.running() || _tweenScrolling.progress() > SEUIL_RELANCE) {
        _tweenScrolling.stop();
        _tweenScrolling = _stage.animator().tween(_zoneJeu, DUREE_SCROLLING, Easing::OUT).move_to(cible);
        _tweenScrolling.owned_by(*this);
    }
}

Rect Zoom::vision() const
{
    // The inverse of the placement: an area standing at -600 with zoom 2 has world x 300 at the
    // screen's left edge.
    const Vec2 coin = -position_cible(_zoom) / _zoom;
    const Vec2 taille = _stage.size() / _zoom;
    return {coin.x, coin.y, taille.x, taille.y};
}

Vec2 Zoom::point_suivi() const
{
    return {_joueur.x(), _joueur.y() - _joueur.hauteur / 2};
}

Vec2 Zoom::position_cible(double echelle) const
{
    const Vec2 centree = _stage.size() / 2 - point_suivi() * echelle;
    // The position that brings the map's far edge to the screen's: for a screen of 800 and a map
    // of 1000 at scale 2, it is -1200, and positions stay between that and 0.
    const Vec2 butee = _stage.size() - _tailleCarte * echelle;
    return {1.0 * round_int(bounded(centree.x, butee.x, 0.0)), 1.0 * round_int(bounded(centree.y, butee.y, 0.0))};
}

} // namespace tarvel::jeuVue
