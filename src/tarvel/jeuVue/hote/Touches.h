#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"

#include <memory>
#include <optional>

namespace platform {
struct Touch;
struct TouchEvent;
} // namespace platform

namespace tarvel::jeuVue {

class Perso;
class RectangleSelection;
class Scenario;
struct Scene;
class Selection;
class Vision;

/// Turns what the player does on the map into orders: a tap sends the hero or the selected soldiers, a drag selects,
/// a pinch zooms, and the mouse resting on an entity names it. It needs the hero's sprite. A mission's dialogue covers
/// the map: under it nothing is named or ordered, not even by a gesture that began before it.
class Touches : public Object {
public:
    Touches(Scene& scene, const Scenario& scenario, Selection& selection, Vision& vision);
    ~Touches() override;

private:
    void gerer_touches(const TouchEvent& evenement);
    void commencer(Vec2 point, int nombre);
    void glisser(Vec2 point);
    void pincer(const Touch& premier, const Touch& second);
    void relacher(Vec2 point);
    void effacer_rectangle();
    /// Forgets the gesture under way and what the pointer rests on.
    void abandonner();

    void cliquer(Vec2 point);
    void cliquer_perso(const Perso& perso);
    void survoler(Vec2 point);
    /// The hover test again, at the same place on the screen, after the world has moved under it.
    void survoler_encore();
    void finir_survol();
    /// The entity in front, among those that can be tapped at that point of the stage.
    const Perso* perso_sous(Vec2 point) const;
    bool cliquable(const Perso& perso) const;

    Scene& _scene;
    const Scenario& _scenario;
    Selection& _selection;
    Vision& _vision;
    int _nbTouchs = 0;
    /// Where the mouse rests over the map, on the stage: what lies under it changes when the camera moves.
    std::optional<Vec2> _survol;
    /// Where the last press on the map was. The tooltip stays away until the pointer leaves it: the hero walks to what
    /// was clicked, and a name left up there would cover him.
    std::optional<Vec2> _clic;
    /// Exists while a single touch may still become a tap or a drag; displayed once it is a drag.
    std::shared_ptr<RectangleSelection> _rectangleSelection;
};

} // namespace tarvel::jeuVue
