#pragma once

#include "platform/display/PushButton.h"
#include "tarvel/Plateforme.h"

namespace tarvel::ecrans {

struct DrapeauEvent {
    static constexpr EventType<DrapeauEvent> SELECTIONNER_MISSION{"selectionnerMission"};

    int noMission = 0;
};

/// A mission's flag on the world map, planted by the middle of its bottom edge.
class Drapeau : public PushButton {
public:
    static constexpr double COTE = 72;

    Drapeau(Texture image, int noMission, Vec2 point) : PushButton(std::move(image)), no(noMission)
    {
        set_position(point - PIED);
    }

    Vec2 pied() const { return position() + PIED; }

    const int no;

private:
    static constexpr Vec2 PIED{COTE / 2, COTE};
};

} // namespace tarvel::ecrans
