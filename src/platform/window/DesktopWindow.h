#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"
#include "platform/window/TrueSize.h"
#include "platform/window/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Cursor;

namespace platform {

class GraphicsDevice;
class InputReader;

/// The window that players see: resizable, with full screen, drawn at the screen's own density.
class DesktopWindow : public Window {
public:
    /// Fails, with a message fit for the player, when there is no display or no OpenGL ES 3. The window can grow, but
    /// never becomes smaller than `size`: what it shows is laid out for that size at least.
    static Result<std::unique_ptr<DesktopWindow>> open(EventLoop& loop, const std::string& title, Vec2 size);
    ~DesktopWindow() override;

    /// Runs the loop, which must be on the real clock, with input, until the application exits. Frames come at 60 a
    /// second at most, as long as the stage is animating or changes, and only those that show something new are drawn;
    /// otherwise the thread sleeps until input, a timer or work posted to the loop.
    void run();

    /// From the content of a picture file; one that cannot be read leaves the icon as it is.
    void set_icon(ByteSpan file);

    bool full_screen() const override;
    void set_full_screen(bool fullScreen) override;
    void set_suspended(bool suspended) override { _suspended = suspended; }
    void open_url(const std::string& url) override;
    Bitmap capture() override;
    void capture_next_frame(const Object& owner, std::function<void(Bitmap)> done) override;
    RenderStats render_stats() const override;
    /// Since the window opened.
    std::int64_t frames_drawn() const { return _framesDrawn; }

private:
    DesktopWindow(EventLoop& loop, std::unique_ptr<GraphicsDevice> device);

    void run_loop_until(double time);
    /// Runs what comes until the stage has something to show or input arrives.
    void rest();
    void follow_window_size();
    void apply_stage_requests();
    bool minimized() const;
    bool drawing_wanted();
    void present();

    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<InputReader> _input;
    /// One for each `Cursor`.
    std::array<SDL_Cursor*, 4> _cursors;
    Cursor _cursor = Cursor::AUTO;
    bool _suspended = false;
    /// Measured once a frame, since on X that asks the server.
    TrueSize _size;
    std::int64_t _framesDrawn = 0;
    /// Waiting for the next frame drawn.
    std::vector<std::function<void(Bitmap)>> _captures;
};

} // namespace platform
