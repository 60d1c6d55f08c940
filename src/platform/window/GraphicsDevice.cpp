/*
 * Opens a window, its OpenGL ES context and a renderer as one unit, and takes them down in the
 * reverse order. `open` builds them step by step inside a device that already owns them, so an
 * early return cleans up what exists. `open_offscreen` chooses another SDL driver and then goes
 * the same way.
 */
#include "platform/window/GraphicsDevice.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Framebuffer.h"
#include "platform/graphics/Renderer.h"

#include <SDL.h>
#include <fmt/core.h>

namespace platform {

namespace {

// Must be called right after the failing SDL call, before another one replaces the error text.
Error failure(std::string_view what)
{
    return {fmt::format("{}: {}", what, SDL_GetError())};
}

} // namespace

Result<std::unique_ptr<GraphicsDevice>> GraphicsDevice::open(const std::string& title, Vec2 size, std::uint32_t flags)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return failure("No display is available");
    // From here the destructor balances the start of the video subsystem, whichever step fails.
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice);

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    device->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, to_int(size.x),
                                       to_int(size.y), flags | SDL_WINDOW_OPENGL);
    if (device->_window)
        device->_context = SDL_GL_CreateContext(device->_window);
    // A window that could not be created ends here too, since its context stays null.
    if (!device->_context)
        return failure("OpenGL ES 3.0 is needed, and the graphics driver does not offer it");

    auto renderer = Renderer::create();
    if (!renderer)
        return renderer.error();
    device->_renderer = std::move(*renderer);
    return device;
}

Result<std::unique_ptr<GraphicsDevice>> GraphicsDevice::open_offscreen()
{
    // The override wins over a driver named in the environment, and must be set before `open`
    // starts the video subsystem.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this device's events, so an interruption must keep its usual effect rather than become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return open({}, {1, 1}, SDL_WINDOW_HIDDEN);
}

GraphicsDevice::~GraphicsDevice()
{
    if (_context) {
        // The renderer must go while its own context exists and is current; another device's may
        // be current now.
        make_current();
        _renderer.reset();
        SDL_GL_DeleteContext(_context);
    }
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::make_current() const
{
    SDL_GL_MakeCurrent(_window, _context);
}

Bitmap GraphicsDevice::capture(Stage& stage) const
{
    make_current();
    // The framebuffer has one pixel for each stage point, whatever the window's density.
    const Framebuffer target(to_int(stage.size().x), to_int(stage.size().y));
    target.bind();
    stage.draw_frame(*_renderer, target.width(), target.height(), Stage::FrameUse::CAPTURED);
    return target.read();
}

} // namespace platform
