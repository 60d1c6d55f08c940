#pragma once

#include "platform/window/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Framebuffer;
class GraphicsDevice;

/// A window that nobody sees, for tests and tools. It raises 60 frames a second on its loop's clock, real or virtual,
/// but draws only when asked, through the real renderer: without that it never touches the graphics device.
/// Input is injected through its stage.
class OffscreenWindow : public Window {
public:
    static constexpr double FRAME_PERIOD = 1000.0 / 60;

    OffscreenWindow(EventLoop& loop, Vec2 size, SystemInfo system = {});
    ~OffscreenWindow() override;

    /// Remembered only: the size stays.
    bool full_screen() const override { return _fullScreen; }
    void set_full_screen(bool fullScreen) override { _fullScreen = fullScreen; }
    void set_suspended(bool suspended) override;
    void open_url(const std::string& url) override { _openedUrls.push_back(url); }
    const std::vector<std::string>& opened_urls() const { return _openedUrls; }

    /// An empty picture, and a line in the log, when there is no graphics device.
    Bitmap capture() override;
    RenderStats render_stats() const override;
    /// Draws one frame and waits until the device has finished it.
    void draw();

private:
    bool open_device();

    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<Framebuffer> _surface;
    std::vector<std::string> _openedUrls;
    bool _fullScreen = false;
};

} // namespace platform
