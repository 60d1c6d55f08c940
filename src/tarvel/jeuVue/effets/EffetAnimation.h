#pragma once

#include "platform/display/FrameClip.h"
#include "tarvel/Plateforme.h"

#include <utility>
#include <vector>

namespace tarvel::jeuVue {

/// A world effect's strip, centred on its point. It plays once for each `rejouer`, then raises `ClipEvent::COMPLETE`.
class EffetAnimation : public FrameClip {
public:
    /// `qualite` is the number of picture pixels to a unit of the effect's record.
    EffetAnimation(Animator& animateur, std::vector<Texture> images, double qualite)
        : FrameClip(animateur, std::move(images)), _echelle(AGRANDISSEMENT / qualite)
    {
        set_loop(false);
        center_pivot();
    }

    void rejouer(double echelleX, double echelleY)
    {
        set_scale(_echelle * echelleX, _echelle * echelleY);
        set_frame(0);
        play();
    }

private:
    /// Effects show at twice the size that their record gives.
    static constexpr double AGRANDISSEMENT = 2;

    double _echelle;
};

} // namespace tarvel::jeuVue
