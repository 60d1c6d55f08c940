#pragma once

#include "platform/core/Geometry.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Transform.h"

namespace platform {

struct ColorMatrix;

/// What a picture inherits from the containers above it when it is drawn.
struct DrawState {
    /// From the picture's coordinates to the pixels of the frame.
    Transform transform = {};
    /// In pixels of the frame; nothing is drawn outside.
    Rect clip = {};
    double alpha = 1;
    BlendMode blend = BlendMode::NORMAL;
    const ColorMatrix* colorMatrix = nullptr;

    /// False when nothing of `area`, in the picture's coordinates, can be seen.
    bool shows(const Rect& area) const
    {
        const Rect box = transform.apply(area);
        return box.x < clip.right() && box.right() > clip.x && box.y < clip.bottom() && box.bottom() > clip.y &&
               box.width > 0 && box.height > 0;
    }
};

} // namespace platform
