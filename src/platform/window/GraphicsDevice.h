#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class Bitmap;
class Renderer;
class Stage;

/// A system window with its OpenGL ES 3 context and the renderer that draws into it.
class GraphicsDevice {
public:
    /// `flags` are SDL's window flags.
    static Result<std::unique_ptr<GraphicsDevice>> open(const std::string& title, Vec2 size, std::uint32_t flags);
    /// One that needs no display server, for drawing into framebuffers.
    static Result<std::unique_ptr<GraphicsDevice>> open_offscreen();

    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    SDL_Window* window() const { return _window; }
    Renderer& renderer() const { return *_renderer; }
    void make_current() const;

    /// Draws `stage` apart from the window, one pixel for each point.
    Bitmap capture(Stage& stage) const;

private:
    GraphicsDevice() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace platform
