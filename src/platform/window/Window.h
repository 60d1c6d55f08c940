#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/RenderStats.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Notices of the application's life. Size changes and the wheel are the stage's: `StageEvent::RESIZE`, `WheelEvent`.
struct WindowEvent {
    static constexpr EventType<WindowEvent> ACTIVATE{"activate"};
    static constexpr EventType<WindowEvent> DEACTIVATE{"deactivate"};
    /// Raised once, when the player closes the window or `exit` is called.
    static constexpr EventType<WindowEvent> EXITING{"exiting"};
};

struct SystemInfo {
    /// Lower case, without its region: "en", "fr".
    std::string language = "en";
    /// The screen's density in stage points to the inch.
    double dpi = 96;
    /// False on telephones and tablets.
    bool desktop = true;
};

/// Where a stage is shown and its input comes from: `DesktopWindow` for players, `OffscreenWindow` for tests and tools.
/// It raises its loop's frames. The loop must outlive it.
class Window : public EventDispatcher {
public:
    Stage& stage() { return *_stage; }
    const SystemInfo& system() const { return _system; }

    virtual bool full_screen() const = 0;
    virtual void set_full_screen(bool fullScreen) = 0;
    /// While suspended nothing is drawn and no frame is raised; timers go on.
    virtual void set_suspended(bool suspended) = 0;
    /// In the system's browser.
    virtual void open_url(const std::string& url) = 0;

    /// The stage as it is now, one pixel for each point.
    virtual Bitmap capture() = 0;
    /// Gives `done` the same picture, of the next frame drawn, unless `owner` has gone by then. A window that shows its
    /// frames reads the one it draws anyway, rather than drawing the stage a second time in the same frame; the others
    /// capture at once.
    virtual void capture_next_frame(const Object& owner, std::function<void(Bitmap)> done);
    /// Of the last frame drawn.
    virtual RenderStats render_stats() const = 0;

    /// Ends the application, after the current turn.
    void exit();
    bool exiting() const { return _exiting; }

protected:
    Window(EventLoop& loop, Vec2 size, SystemInfo system);

private:
    std::shared_ptr<Stage> _stage;
    SystemInfo _system;
    bool _exiting = false;
};

} // namespace platform
