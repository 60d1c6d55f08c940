#pragma once

#include "platform/core/VirtualClock.h"
#include "platform/files/Files.h"
#include "platform/window/OffscreenWindow.h"
#include "support/Folders.h"

#include <dlfcn.h>
#include <link.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Mesa's driver keeps a few allocations for good; were it unloaded, the leak checker would report them.
inline void pin_graphics_driver()
{
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        if (name.ends_with("_dri.so") || name.find("mesa") != std::string::npos)
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// An off-screen stage on the virtual clock, with a player's hands and eyes. Nothing is drawn, and no graphics device
/// opened, until a test looks. Declare it before whatever it shows. Link `platform_window`.
class TestStage {
public:
    using Vec2 = platform::Vec2;
    using TouchPhase = platform::TouchPhase;

    explicit TestStage(double width = 1280, double height = 720, platform::SystemInfo system = {})
        : window(loop, {width, height}, std::move(system))
    {
    }

    ~TestStage()
    {
        stage.remove_children();
        loop.run_pending();
        pin_graphics_driver();
    }

    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::OffscreenWindow window;
    platform::Stage& stage = window.stage();

    /// Registers a file of the application's "fonts" folder. The first font also stands in for every unknown name.
    void add_font(std::string name = "test", std::string_view file = "Lato-Semibold.ttf",
                  platform::FontStyle style = {})
    {
        if (!stage.fonts().add(std::move(name), *platform::read_file(application_folder() / "fonts" / file), style))
            std::abort();
    }

    // Time. Frames come 60 to the second.

    void advance(double milliseconds)
    {
        clock.advance(milliseconds);
        stage.validate_now();
    }

    void step(int frames = 1) { advance(frames * platform::OffscreenWindow::FRAME_PERIOD + ROUNDING_MARGIN); }

    /// The same, drawing every frame.
    void step_drawing(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            step();
            window.draw();
        }
    }

    /// False if `done` still does not hold after `limit` ms.
    bool run_until(const std::function<bool()>& done, double limit = 10'000) { return loop.run_until(done, limit); }

    // Input. None of it moves the time on, except `drag`.

    void pointers(std::vector<platform::PointerInput> inputs)
    {
        stage.touches().process(inputs);
        settle();
    }

    void hover(Vec2 point) { pointers({{platform::Touch::MOUSE, TouchPhase::HOVER, point}}); }
    void press(Vec2 point, int id = platform::Touch::MOUSE) { pointers({{id, TouchPhase::BEGAN, point}}); }
    void move(Vec2 point, int id = platform::Touch::MOUSE) { pointers({{id, TouchPhase::MOVED, point}}); }
    void release(Vec2 point, int id = platform::Touch::MOUSE) { pointers({{id, TouchPhase::ENDED, point}}); }

    void tap(Vec2 point)
    {
        press(point);
        release(point);
    }

    /// Where the object is on the stage, so that whatever covers it takes the touch, as it would from a player.
    void tap(const platform::DisplayObject& object) { tap(center_of(object)); }
    void hover(const platform::DisplayObject& object) { hover(center_of(object)); }

    /// Presses, moves in a straight line over that many frames, and releases.
    void drag(Vec2 from, Vec2 to, int frames = 8)
    {
        press(from);
        for (int i = 1; i <= frames; ++i) {
            move(from + (to - from) * i / frames);
            step();
        }
        release(to);
    }

    void wheel(Vec2 point, double notches)
    {
        stage.send_wheel(notches, point);
        settle();
    }

    void key(platform::Key key)
    {
        stage.send_key(key);
        settle();
    }

    void type(std::string text)
    {
        stage.send_text(std::move(text));
        settle();
    }

    void resize(double width, double height)
    {
        stage.resize({width, height});
        settle();
    }

    // Looking.

    Vec2 center_of(const platform::DisplayObject& object)
    {
        stage.validate_now();
        return object.bounds_in(stage).center();
    }

    /// The objects of type `T` that are on the stage and not hidden, in drawing order.
    template <class T>
    std::vector<T*> find_all()
    {
        stage.validate_now();
        std::vector<T*> found;
        collect(stage, found);
        collect(stage.overlay(), found);
        return found;
    }

    platform::Bitmap screenshot()
    {
        // Text sharpens on the second frame drawn at the same scale.
        window.draw();
        return window.capture();
    }

    platform::Rgb pixel(int x, int y) { return window.capture().rgb(x, y); }

private:
    /// Milliseconds: makes sure that the last of several frames is not missed by a rounding error.
    static constexpr double ROUNDING_MARGIN = 1e-6;

    void settle()
    {
        clock.settle();
        stage.validate_now();
    }

    template <class T>
    static void collect(platform::DisplayObject& object, std::vector<T*>& found)
    {
        if (!object.visible())
            return;
        if (auto* match = dynamic_cast<T*>(&object))
            found.push_back(match);
        if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
            for (const auto& child : container->children())
                collect(*child, found);
        }
    }
};

} // namespace support
