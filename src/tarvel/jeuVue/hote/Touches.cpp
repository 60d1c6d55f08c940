/*
 * Reads each touch event in a fixed order: presses, moves, lifts and cancellations, then the
 * mouse's hover. `_nbTouchs` and `_rectangleSelection` carry the gesture from one event to the
 * next: a single press creates the rectangle without displaying it, a move past its threshold
 * displays it, and the lift selects with it if it is displayed or else counts as a tap. A pinch or
 * a cancelled touch discards the rectangle, and the tap with it. Taps and hover share
 * `perso_sous`, which works on stage positions and converts them to the play area, so the camera
 * may move between two events.
 */
#include "tarvel/jeuVue/hote/Touches.h"

#include "platform/display/Stage.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/RectangleSelection.h"
#include "tarvel/jeuVue/hote/Scenario.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/hote/Selection.h"
#include "tarvel/jeuVue/hote/Vision.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/iu/jauges/Jauges.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/jeuVue/terrain/Terrain.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tarvel::jeuVue {

namespace {

/// The zoom gained by spreading two fingers one screen height further apart.
constexpr double SENSIBILITE_PINCEMENT = 0.00075 * 1280;

// An entity's position is at its feet, in the middle: one at (100, 200), 40 wide and 60 tall,
// covers x from 80 to 120 and y from 140 to 200, edges excluded.
bool recouvre(const Perso& perso, Vec2 point)
{
    return std::abs(point.x - perso.x()) < perso.largeur / 2 && point.y > perso.y() - perso.hauteur &&
           point.y < perso.y();
}

} // namespace

Touches::Touches(Scene& scene, const Scenario& scenario, Selection& selection, Vision& vision)
    : _scene(scene), _scenario(scenario), _selection(selection), _vision(vision)
{
    scene.zoneJeu->on(TouchEvent::TOUCH, *this, &Touches::gerer_touches);
    vision.apres_mouvement(guarded(*this, [this] { survoler_encore(); }));
}

Touches::~Touches()
{
    // The rectangle is displayed in the host container, where it would stay on the screen after
    // this object is gone.
    effacer_rectangle();
    _scene.services.stage.show_cursor(Cursor::AUTO);
}

void Touches::gerer_touches(const TouchEvent& evenement)
{
    // What the map still hears under a dialogue comes from a touch that began before it.
    if (_scenario.dialogue_affiche())
        return abandonner();
    const Terrain& terrain = *_scene.terrain;
    if (!terrain.contains(evenement.target)) {
        _nbTouchs = 0;
        _survol.reset();
        return;
    }
    // The pointer no longer touches the land at all, so nothing is named any more.
    if (!evenement.touch(terrain))
        return finir_survol();

    if (const auto poses = evenement.touches_on(terrain, TouchPhase::BEGAN); !poses.empty()) {
        _clic = poses.front().position;
        finir_survol();
        commencer(poses.front().position, static_cast<int>(poses.size()));
    }

    const auto deplaces = evenement.touches_on(terrain, TouchPhase::MOVED);
    // With two fingers down, a move of only one of them neither draws a rectangle nor zooms.
    if (deplaces.size() == 1 && _nbTouchs == 1)
        glisser(deplaces.front().position);
    else if (deplaces.size() == 2)
        pincer(deplaces[0], deplaces[1]);

    const auto leves = evenement.touches_on(terrain, TouchPhase::ENDED);
    const auto annules = evenement.touches_on(terrain, TouchPhase::CANCELLED);
    if (!annules.empty())
        effacer_rectangle();
    // Done before the count goes down, since it must still include the finger being lifted. Of two
    // fingers, the first to lift finds 2 here and does nothing.
    if (!leves.empty() && _nbTouchs == 1)
        relacher(leves.front().position);
    // Kept from going below 0: a gesture dropped under a dialogue has already reset the count, and
    // its lifts may still arrive.
    _nbTouchs = std::max(0, _nbTouchs - static_cast<int>(leves.size() + annules.size()));

    if (const Touch* souris = evenement.touch(terrain, TouchPhase::HOVER)) {
        // The first hover at another position frees the tooltip again, in time for the test just
        // below.
        if (souris->position != _clic)
            _clic.reset();
        survoler(souris->position);
    }
}

void Touches::commencer(Vec2 point, int nombre)
{
    _scene.services.stage.show_cursor(Cursor::ARROW);
    // The mouse counts as one touch at most, and fingers as two: a third finger leaves the count
    // at 2.
    _nbTouchs = std::min(_nbTouchs + nombre, _scene.services.versionOrdinateur ? 1 : 2);
    if (_nbTouchs == 1) {
        effacer_rectangle();
        _rectangleSelection = std::make_shared<RectangleSelection>(point);
    }
}

void Touches::glisser(Vec2 point)
{
    // Once displayed, the rectangle follows the finger even back below the threshold, so a drag
    // cannot turn into a tap again.
    if (_rectangleSelection && (_rectangleSelection->parent() || _rectangleSelection->depasse_seuil(point))) {
        _scene.hote.add_child(_rectangleSelection);
        _rectangleSelection->actualiser(point);
    }
}

void Touches::pincer(const Touch& premier, const Touch& second)
{
    // How much further apart the fingers are than at their previous positions. On a stage 1280
    // high, going from 300 to 364 gives 1 + 64 * 0.96 / 1280 = 1.048; dividing by the height makes
    // the same gesture zoom alike on every screen.
    const double ecartement = distance(premier.position, second.position) - distance(premier.previous, second.previous);
    _vision.pincer(1 + ecartement * SENSIBILITE_PINCEMENT / _scene.services.stage.size().y);
    effacer_rectangle();
}

void Touches::relacher(Vec2 point)
{
    if (!_rectangleSelection)
        return;
    // The rectangle is drawn in the host's coordinates, while soldiers are looked up in the play
    // area's, which the camera shifts and scales.
    if (_rectangleSelection->parent())
        _selection.selectionner(_scene.hote.transform_to(*_scene.zoneJeu).apply(_rectangleSelection->zone()));
    else
        cliquer(point);
    effacer_rectangle();
}

void Touches::effacer_rectangle()
{
    if (_rectangleSelection)
        _rectangleSelection->remove_from_parent();
    _rectangleSelection.reset();
}

void Touches::abandonner()
{
    effacer_rectangle();
    // At 0, the lift of a finger that is still down no longer reaches `relacher`.
    _nbTouchs = 0;
    finir_survol();
}

void Touches::cliquer(Vec2 point)
{
    const Vec2 sol = _scene.zoneJeu->global_to_local(point);
    // An entity under the tap comes before the ground. On bare ground the hero walks only if no
    // soldier is selected; otherwise they go and he stays.
    if (const Perso* perso = perso_sous(point))
        cliquer_perso(*perso);
    else if (_selection.vide())
        _scene.protocole->messageJoueurDeplacer.send({_scene.persos->joueur()->id, sol.x, sol.y});
    else
        _selection.deplacer(sol);
}

void Touches::cliquer_perso(const Perso& perso)
{
    // Only an enemy is a target for the selected soldiers. A tap on anyone else concerns the hero
    // or the production window, and leaves the selection as it is.
    if (perso.ennemi && !_selection.vide())
        return _selection.attaquer(perso);

    const fiches::Fiche& fiche = *_scene.services.chargement.trouver(perso.race);
    // An enemy barrack is a place to send the hero to, even if its sheet has something to produce.
    const bool caserneEnnemie = perso.ennemi && fiche.type == fiches::Type::barrack;
    if (fiche.hasProduce && !fiche.title.empty() && !caserneEnnemie)
        _scene.iu->choisir_fabricationObjet(perso.id, fiche);
    else
        _scene.protocole->messageJoueurAllerPerso.send({_scene.persos->joueur()->id, perso.id});
}

void Touches::survoler(Vec2 point)
{
    _survol = point;
    const Perso* perso = perso_sous(point);
    _scene.services.stage.show_cursor(perso ? Cursor::HAND : Cursor::ARROW);
    // The hand cursor shows in any case; only the tooltip waits until the pointer has left the
    // last press.
    if (perso && !_clic)
        _scene.iu->afficher_legende(perso->race, point, perso->id, perso->ennemi);
    else
        _scene.iu->effacer_legende();
}

void Touches::survoler_encore()
{
    // A window or a dialogue may have opened under the pointer since, and the tooltip is then its own, or nobody's.
    if (_survol && !_scenario.dialogue_affiche() && _scene.terrain->contains(_scene.services.stage.object_at(*_survol)))
        survoler(*_survol);
    else
        _survol.reset();
}

void Touches::finir_survol()
{
    _survol.reset();
    _scene.iu->effacer_legende();
}

const Perso* Touches::perso_sous(Vec2 point) const
{
    const Vec2 sol = _scene.zoneJeu->global_to_local(point);
    const Perso* devant = nullptr;
    for (const auto& perso : std::views::values(_scene.persos->persos())) {
        // The larger y is lower on the screen, hence in front. At equal y the first one found
        // stays.
        if (recouvre(*perso, sol) && cliquable(*perso) && (!devant || perso->y() > devant->y()))
            devant = perso.get();
    }
    return devant;
}

bool Touches::cliquable(const Perso& perso) const
{
    // The hero himself, ghosts and hidden entities can never be tapped. A hero who is a ghost
    // changes which flag counts, but a wounded entity with `cliquableBlesse` can be tapped in both
    // cases.
    const Perso& joueur = *_scene.persos->joueur();
    if (&perso == &joueur || perso.fantome() || !perso.visible())
        return false;
    return (joueur.fantome() ? perso.cliquableMort : perso.cliquable) ||
           (perso.cliquableBlesse && _scene.persos->jauges().blesse(perso.id));
}

} // namespace tarvel::jeuVue
