#pragma once

#include "platform/core/Geometry.h"

struct SDL_Window;

namespace platform {

/// The size a window really has. Without a window manager, X leaves a window as it was when it is asked to fill the
/// screen, while SDL reports the screen's size as the window's and the drawable's; so on X the window is measured
/// where it lives.
struct TrueSize {
    /// In the window's own points, the unit of the mouse and the stage. Never below 1.
    Vec2 points;
    /// The drawable's pixels, more than the points on a high-density screen.
    int pixelWidth = 1;
    int pixelHeight = 1;
};

TrueSize true_size(SDL_Window* window);

} // namespace platform
