/*
 * Runs a stage without a visible window: the loop raises frames at a fixed period, and pixels are
 * produced only by `draw` or `capture`. Both open the graphics device on first use through
 * `open_device`, and keep it.
 */
#include "platform/window/OffscreenWindow.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Framebuffer.h"
#include "platform/graphics/Renderer.h"
#include "platform/window/GraphicsDevice.h"

#include <epoxy/gl.h>

#include <utility>

namespace platform {

OffscreenWindow::OffscreenWindow(EventLoop& loop, Vec2 size, SystemInfo system) : Window(loop, size, std::move(system))
{
    loop.start_frames(FRAME_PERIOD);
}

OffscreenWindow::~OffscreenWindow()
{
    // The loop outlives the window, so its frames must be stopped here.
    stage().loop().stop_frames();
    // `_surface` is destroyed after this body and before `_device`, so its context must be current
    // by then.
    if (_device)
        _device->make_current();
}

void OffscreenWindow::set_suspended(bool suspended)
{
    if (suspended)
        stage().loop().stop_frames();
    else
        stage().loop().start_frames(FRAME_PERIOD);
}

Bitmap OffscreenWindow::capture()
{
    return open_device() ? _device->capture(stage()) : Bitmap{};
}

RenderStats OffscreenWindow::render_stats() const
{
    return _device ? _device->renderer().stats() : RenderStats{};
}

void OffscreenWindow::draw()
{
    // After a failure the device stays empty, so each later call tries again and logs again.
    if (!open_device())
        return;
    _device->make_current();
    const int width = to_int(stage().size().x);
    const int height = to_int(stage().size().y);
    // The framebuffer is reused from one draw to the next and replaced only when the stage's size
    // in whole pixels changes.
    if (!_surface || _surface->width() != width || _surface->height() != height)
        _surface = std::make_unique<Framebuffer>(width, height);
    _surface->bind();
    stage().draw_frame(_device->renderer(), width, height, Stage::FrameUse::SHOWN);
    glFinish();
}

bool OffscreenWindow::open_device()
{
    if (_device)
        return true;
    auto device = GraphicsDevice::open_offscreen();
    if (device)
        _device = std::move(*device);
    else
        log::error("{}", device.error().message);
    return device.ok();
}

} // namespace platform
