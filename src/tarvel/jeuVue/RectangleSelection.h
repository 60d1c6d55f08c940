#pragma once

#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue {

/// The rectangle that the player drags around soldiers, in stage points. It takes no touches.
class RectangleSelection : public Container {
public:
    explicit RectangleSelection(Vec2 origine);

    /// Whether a touch that has come to `point` is a drag rather than a tap.
    bool depasse_seuil(Vec2 point) const;
    /// Stretches it from its origin to `point`.
    void actualiser(Vec2 point);
    const Rect& zone() const { return _zone; }

private:
    Vec2 _origine;
    Rect _zone;
};

} // namespace tarvel::jeuVue
