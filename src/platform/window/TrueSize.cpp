/*
 * Finds a window's size in points and pixels by comparing what SDL reports with what the X server
 * says, where that is compiled in; when the two differ, the server's size wins and the pixels are
 * scaled to it.
 */
#include "platform/window/TrueSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

/// What the windowing system itself says, where it can be asked.
std::optional<Size> measured(SDL_Window* window)
{
#if defined(TARVEL_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the structure, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0)
            return Size{attributes.width, attributes.height};
    }
#else
    static_cast<void>(window);
#endif
    // Without an answer from the system, the caller keeps SDL's figures.
    return std::nullopt;
}

} // namespace

TrueSize true_size(SDL_Window* window)
{
    Size reported;
    Size pixels;
    SDL_GetWindowSize(window, &reported.width, &reported.height);
    SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
    // The reported size is a divisor below, so it must not be 0.
    reported = {std::max(reported.width, 1), std::max(reported.height, 1)};
    pixels = {std::max(pixels.width, 1), std::max(pixels.height, 1)};

    const std::optional<Size> real = measured(window);
    if (!real || (real->width == reported.width && real->height == reported.height))
        return {
            {static_cast<double>(reported.width), static_cast<double>(reported.height)}, pixels.width, pixels.height};

    // SDL's own ratio of pixels to points still holds: only its idea of the size is wrong.
    const Size points{std::max(real->width, 1), std::max(real->height, 1)};
    // Multiplying first keeps fractions in whole-number arithmetic: 800 real points, with 1920
    // points and 2880 pixels reported, give 800 * 2880 / 1920 = 1200, where dividing first would
    // give 800.
    return {{static_cast<double>(points.width), static_cast<double>(points.height)},
            std::max(points.width * pixels.width / reported.width, 1),
            std::max(points.height * pixels.height / reported.height, 1)};
}

} // namespace platform
