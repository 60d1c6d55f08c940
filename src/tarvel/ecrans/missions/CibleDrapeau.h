#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Image.h"
#include "tarvel/Plateforme.h"

namespace tarvel::ecrans {

/// The pulsing mark at the foot of the selected mission's flag. Its position is its centre.
class CibleDrapeau : public Image {
public:
    CibleDrapeau(Animator& animateur, Texture image) : Image(std::move(image))
    {
        center_pivot();
        set_touchable(false);
        animateur.tween(*this, 1).scale_to(0.5).repeat(Tween::FOREVER).yoyo();
    }
};

} // namespace tarvel::ecrans
