#include "platform/window/DesktopWindow.h"
#include "platform/core/Timer.h"
#include "platform/display/PushButton.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <semaphore>
#include <thread>

using namespace platform;
using testing::ElementsAre;

namespace {

/// Only a fault makes a test wait this long: what it waits for comes within a few frames.
constexpr double PATIENCE = 30'000;

/// Drawn with the rest of the stage, it tells another thread of each frame as it is drawn.
class FrameWitness : public DisplayObject {
public:
    std::counting_semaphore<> drawn{0};

    Rect local_bounds() const override { return {}; }

protected:
    void draw(Renderer& /*renderer*/, const DrawState& /*state*/) override { drawn.release(); }
};

/// The real window, on SDL's driver that needs no display, fed through the system's event queue.
struct Desktop : testing::Test {
    EventLoop loop;
    std::unique_ptr<DesktopWindow> window;

    Desktop()
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window = *DesktopWindow::open(loop, "test", {640, 400});
        support::pin_graphics_driver();
    }

    void run_through(std::vector<SDL_Event> events)
    {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        events.push_back({.type = SDL_QUIT});
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        window->run();
    }
};

SDL_Event key(SDL_Scancode place, SDL_Keycode symbol = 0)
{
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = place, .sym = symbol}}};
}

SDL_Event button(Uint32 type, Uint8 which)
{
    return {.button = {.type = type, .button = which, .x = 5, .y = 5}};
}

} // namespace

TEST_F(Desktop, DigitsGoByTheirPlaceAndEscapeIsTheBackKey)
{
    std::vector<int> codes;
    window->stage().on(KeyEvent::KEY_DOWN, *window,
                       [&](const KeyEvent& event) { codes.push_back(static_cast<int>(event.key)); });
    run_through({key(SDL_SCANCODE_1, SDLK_AMPERSAND), key(SDL_SCANCODE_0), key(SDL_SCANCODE_KP_0),
                 key(SDL_SCANCODE_KP_9), key(SDL_SCANCODE_F5), key(SDL_SCANCODE_ESCAPE)});

    EXPECT_THAT(codes, ElementsAre(49, 48, 96, 105, static_cast<int>(Key::BACK)));
}

TEST_F(Desktop, MouseAndFingersBecomeTouchesThatALostFocusCancels)
{
    std::vector<std::pair<TouchPhase, double>> touches;
    int deactivations = 0;
    window->stage().on(TouchEvent::TOUCH, *window, [&](const TouchEvent& event) {
        for (const Touch& touch : event.touches)
            touches.emplace_back(touch.phase, touch.position.x);
    });
    window->on(WindowEvent::DEACTIVATE, *window, [&] { ++deactivations; });

    run_through({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                 button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                 {.motion = {.type = SDL_MOUSEMOTION, .x = 9}},
                 {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5F}},
                 {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                 button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});

    using enum TouchPhase;
    EXPECT_EQ(touches, (decltype(touches){{BEGAN, 5}, {MOVED, 9}, {BEGAN, 320}, {CANCELLED, 9}, {CANCELLED, 320}}));
    EXPECT_EQ(deactivations, 1);
}

TEST_F(Desktop, RunsTimersAndAtMostSixtyFramesASecondUntilItExits)
{
    int frames = 0;
    int exits = 0;
    window->stage().add<Quad>(10, 10, 0x123456);
    window->on(WindowEvent::EXITING, *window, [&] { ++exits; });
    Timer closer(loop, *window, 200, 1, [&] { window->exit(); });
    loop.on(FrameEvent::FRAME, *window, [&] {
        ++frames;
        closer.start();
    });
    window->run();
    window->exit();

    EXPECT_THAT(frames, testing::AllOf(testing::Ge(1), testing::Le(14)));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(window->capture().rgb(5, 5), 0x123456U);
}

TEST_F(Desktop, AStillSceneIsDrawnOnceAndThenOnlyWhatChangesItFromAnotherThreadOrTheMouse)
{
    const auto quad = window->stage().add<Quad>(10, 10, 0x123456);
    window->stage().add<PushButton>(Texture(Bitmap(40, 40, opaque(0xFFFFFF))))->set_position(20, 0);
    const auto witness = window->stage().add<FrameWitness>();
    bool rescued = false;
    // Only if something fails to wake the resting loop; it lets the other thread go on to the end.
    Timer rescue(loop, *window, PATIENCE, 1, [&] {
        rescued = true;
        witness->drawn.release(3);
        window->exit();
    });
    rescue.start();

    std::thread other([&] {
        // Each change comes once the frame before it is drawn. The pause lets the loop fall asleep, so that the change
        // has to wake it; one that comes sooner, on a busy machine, is still drawn in a frame of its own.
        const auto after_a_frame = [&] {
            witness->drawn.acquire();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        };
        after_a_frame();
        loop.poster().post([&] { quad->set_color(0x654321); });
        after_a_frame();
        SDL_Event press = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
        press.button.x = 25;
        SDL_PushEvent(&press);
        after_a_frame();
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    window->run();
    other.join();

    EXPECT_FALSE(rescued);
    // The first frame, the new colour, and the button pressed.
    EXPECT_EQ(window->frames_drawn(), 3);
    const Bitmap seen = window->capture();
    EXPECT_EQ(seen.rgb(5, 5), 0x654321U);
    EXPECT_EQ(seen.rgb(21, 1), 0U) << "the pressed button shrinks from its corner";
}

TEST_F(Desktop, ACaptureOfTheNextFrameReadsTheFrameDrawnForIt)
{
    window->stage().add<Quad>(10, 10, 0x123456)->set_rotation(0.3);
    Bitmap read;
    // Timers run between frames, so the capture is asked for once the first frame is shown and the scene rests; the
    // window closes on the answer.
    Timer ask(loop, *window, 50, 1, [&] {
        window->capture_next_frame(*window, [&](Bitmap frame) {
            read = std::move(frame);
            window->exit();
        });
    });
    bool rescued = false;
    Timer rescue(loop, *window, PATIENCE, 1, [&] {
        rescued = true;
        window->exit();
    });
    ask.start();
    rescue.start();
    window->run();

    EXPECT_FALSE(rescued) << "no frame was drawn for the capture";
    EXPECT_EQ(window->frames_drawn(), 2);
    const Bitmap drawn = window->capture();
    ASSERT_EQ(read.width(), drawn.width());
    EXPECT_TRUE(std::ranges::equal(read.premultiplied(), drawn.premultiplied()));
}

TEST(DesktopWindow, FailsWithAMessageWhenThereIsNoDisplay)
{
    EventLoop loop;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_THAT(DesktopWindow::open(loop, "test", {640, 400}).error().message, testing::HasSubstr("OpenGL ES 3"));
}
