/*
 * Shows a stage in an SDL window and paces its frames. Each turn in `run` reads input, measures
 * the window, raises a frame, draws it if the stage changed, hands the stage's wishes for cursor
 * and text input to SDL, and runs posted work until the next frame is due. With nothing to animate
 * or draw, it sleeps in `rest`. `present` relies on the `_size` that `follow_window_size` measured
 * earlier in the same turn. Callers that want a picture wait in `_captures` until a frame is drawn
 * or the loop ends.
 */
#include "platform/window/DesktopWindow.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Framebuffer.h"
#include "platform/graphics/Renderer.h"
#include "platform/window/GraphicsDevice.h"
#include "platform/window/InputReader.h"
#include "platform/window/TrueSize.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace platform {

namespace {

/// A shade under a sixtieth of a second: on a 60 Hz display it is the display that sets the pace, never this limit.
constexpr double SHORTEST_FRAME = 16.5;

SystemInfo read_system_info(SDL_Window* window)
{
    SystemInfo system;
    // SDL lists the locales by preference, so the first is enough; without a list the default
    // language stays.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language)
            system.language = locales->language;
        // The list and its strings are one allocation, which the caller must release after copying
        // from it.
        SDL_free(locales);
    }

    // The display's density is taken as pixels to the inch and scaled to points: 192 in a window
    // 800 points and 1600 pixels wide gives 96. A failed or zero reading keeps the default.
    const TrueSize size = true_size(window);
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr) == 0 && dpi > 0)
        system.dpi = dpi * size.points.x / size.pixelWidth;

    const std::string_view name = SDL_GetPlatform();
    system.desktop = name != "Android" && name != "iOS";
    return system;
}

} // namespace

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::open(EventLoop& loop, const std::string& title, Vec2 size)
{
    // Fingers and the mouse are each read as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click on the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto device = GraphicsDevice::open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device)
        return device.error();
    // With no display SDL falls back on a driver that shows nothing; that is only right when it was asked for.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return Error{"No display is available"};
    // These are window points, like the size given to SDL at creation, so the window opens at its
    // minimum.
    SDL_SetWindowMinimumSize((*device)->window(), to_int(size.x), to_int(size.y));
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(loop, std::move(*device)));
}

// The base class is built first, so `device` is still full when its window is measured and is
// moved from only afterwards. The cursors need the video subsystem, which the open device has
// already started.
DesktopWindow::DesktopWindow(EventLoop& loop, std::unique_ptr<GraphicsDevice> device)
    : Window(loop, true_size(device->window()).points, read_system_info(device->window())), _device(std::move(device)),
      _input(std::make_unique<InputReader>(*this)), _cursors{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW),
                                                             SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW),
                                                             SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
                                                             SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM)}
{
    // Swaps wait for the display's refresh where the driver agrees; otherwise the time limit in
    // `run` alone sets the pace. This acts on the current context, the one just created with the
    // device.
    SDL_GL_SetSwapInterval(1);
}

DesktopWindow::~DesktopWindow()
{
    // The cursors go before the members are destroyed, since the end of `_device` shuts the video
    // subsystem down.
    std::ranges::for_each(_cursors, SDL_FreeCursor);
}

void DesktopWindow::run()
{
    EventLoop& loop = stage().loop();
    // Work posted from other threads, a channel's message or a file's content, reaches a loop that rests in `rest`.
    loop.set_waker([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
    // The time at which the next frame is due, in milliseconds on the loop's clock.
    double frameTime = loop.now();
    bool rested = false;
    while (!exiting()) {
        // Reading input can suspend the window or end the application, which is why both are
        // checked again before the frame.
        _input->poll();
        follow_window_size();
        if (!_suspended && !exiting()) {
            if (std::exchange(rested, false))
                loop.resume_frames(SHORTEST_FRAME);
            loop.frame();
            if (drawing_wanted())
                present();
        }
        apply_stage_requests();
        // A late frame is not made up for by hurrying the next ones.
        frameTime = std::max(frameTime + SHORTEST_FRAME, loop.now());
        // A frame due at 100 puts the next at 116.5. If the turn is over at 110, this waits out
        // the rest; if it is over at 130, the due time becomes 130, pending work runs once and the
        // next frame starts at once.
        run_loop_until(frameTime);
        if (_suspended || (!stage().animating() && !drawing_wanted())) {
            rest();
            rested = true;
        }
    }
    // From here on nothing waits for SDL events, so posted work has nobody to wake.
    loop.set_waker({});
    // No further frame will be drawn for these callers, so they get a separate capture rather than
    // no answer.
    for (auto& done : std::exchange(_captures, {}))
        done(capture());
}

void DesktopWindow::run_loop_until(double time)
{
    EventLoop& loop = stage().loop();
    // This runs even when `time` has already passed, so that posted work is not starved when every
    // frame is late.
    loop.run_pending();
    while (loop.now() < time && !exiting()) {
        loop.wait(time - loop.now());
        loop.run_pending();
    }
}

void DesktopWindow::rest()
{
    EventLoop& loop = stage().loop();
    for (;;) {
        // The work run here may change the stage, or suspend or resume the window, so what is
        // wanted is judged after it.
        loop.run_pending();
        const bool wanted = !_suspended && (stage().animating() || drawing_wanted());
        // Input, and notices of the window, end the rest; the loop's own wake-ups only bring work to run.
        if (exiting() || wanted || SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_USEREVENT - 1) > 0)
            return;
        // The flush must come before the look at posted work. Work posted earlier is found by
        // `has_posted` although its wake-up is dropped; work posted later pushes a new event,
        // which ends the wait below. The other way round, a wake-up could be lost and its work
        // left until the next timer.
        SDL_FlushEvent(SDL_USEREVENT);
        if (loop.has_posted())
            continue;
        // The wait is rounded up to whole milliseconds: 0.3 would otherwise become 0 and the loop
        // would spin until the timer is due. The null event leaves whatever arrives in the queue,
        // for the check above and for `poll`.
        const double sleep = loop.time_to_next_timer();
        if (sleep > 0)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep)));
    }
}

void DesktopWindow::follow_window_size()
{
    // Pixels can change while points do not, as when the window moves to a screen of another
    // density, so they are compared on their own.
    const TrueSize size = true_size(_device->window());
    if (size.pixelWidth != _size.pixelWidth || size.pixelHeight != _size.pixelHeight)
        stage().redraw();
    _size = size;
    stage().resize(_size.points);
}

void DesktopWindow::apply_stage_requests()
{
    // The exchange stores the new cursor and returns the old one, so SDL is called only on a
    // change. The value of `Cursor` is the index into `_cursors`, whose order must match.
    if (const Cursor wanted = stage().shown_cursor(); std::exchange(_cursor, wanted) != wanted)
        SDL_SetCursor(_cursors[static_cast<int>(wanted)]);

    // SDL's own state is compared with the stage's, so text input is started or stopped once for
    // each change, not every turn.
    if (stage().text_input() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!stage().text_input() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

bool DesktopWindow::minimized() const
{
    return (SDL_GetWindowFlags(_device->window()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool DesktopWindow::drawing_wanted()
{
    // A minimized window is drawn again whole when it comes back.
    return stage().needs_drawing() && !minimized();
}

void DesktopWindow::present()
{
    stage().draw_frame(_device->renderer(), _size.pixelWidth, _size.pixelHeight, Stage::FrameUse::SHOWN);
    if (!_captures.empty()) {
        // The picture is read before the swap, after which the content of the back buffer is
        // undefined.
        const Bitmap frame = Framebuffer::read_window(_size.pixelWidth, _size.pixelHeight);
        // The list is emptied before the calls, so a callback that asks for another picture joins
        // the next frame's list instead of changing the one being walked.
        for (auto& done : std::exchange(_captures, {}))
            done(frame);
    }
    SDL_GL_SwapWindow(_device->window());
    ++_framesDrawn;
}

void DesktopWindow::set_icon(ByteSpan file)
{
    Result<Bitmap> icon = Bitmap::decode(file);
    if (!icon)
        return;
    // One 32-bit value for each pixel, row by row from the top, without padding between rows.
    std::vector<std::uint32_t> straight;
    for (int y = 0; y < icon->height(); ++y) {
        for (int x = 0; x < icon->width(); ++x)
            straight.push_back(icon->pixel(x, y));
    }
    // The surface borrows the memory of `straight`, which must live until the surface is freed. A
    // row takes four bytes a pixel: 128 for an icon 32 wide.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), icon->width(), icon->height(), 32,
                                                              icon->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_SetWindowIcon(_device->window(), surface);
    SDL_FreeSurface(surface);
}

bool DesktopWindow::full_screen() const
{
    // The desktop variant of full screen includes this bit too, so the test holds for the mode
    // that `set_full_screen` chooses.
    return (SDL_GetWindowFlags(_device->window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::set_full_screen(bool fullScreen)
{
    // The desktop variant covers the screen without changing the display's resolution; 0 goes back
    // to a plain window.
    if (SDL_SetWindowFullscreen(_device->window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::warn("The window could not change its mode: {}", SDL_GetError());
}

void DesktopWindow::open_url(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        log::warn("{} could not be opened: {}", url, SDL_GetError());
}

Bitmap DesktopWindow::capture()
{
    return _device->capture(stage());
}

void DesktopWindow::capture_next_frame(const Object& owner, std::function<void(Bitmap)> done)
{
    // The frame shown is read only when it has a pixel for each point, as a capture has, and comes soon.
    const bool shown =
        !_suspended && !minimized() && _size.points.x == _size.pixelWidth && _size.points.y == _size.pixelHeight;
    // A window of 800 by 600 points with 1600 by 1200 pixels takes this way, as does one that is
    // suspended or minimized and may not draw for long.
    if (!shown)
        return Window::capture_next_frame(owner, std::move(done));
    _captures.push_back(guarded(owner, std::move(done)));
    // Without this a still stage would draw no frame, and the caller would wait until something
    // else changed.
    stage().redraw();
}

RenderStats DesktopWindow::render_stats() const
{
    return _device->renderer().stats();
}

} // namespace platform
