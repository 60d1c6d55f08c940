/*
 * Feeds pointers, keys and wheel turns to the stage and checks which objects hear of them, in what
 * order and in which phase. record() writes one line per touch event into a shared list, which the
 * tests compare whole, so a missing or extra event fails as surely as a wrong one. Pointers passed
 * together in one call to pointers() belong to the same frame.
 */
#include "platform/display/PushButton.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

/// A panel holding two squares side by side.
struct Input : testing::Test, support::TestStage {
    std::shared_ptr<Container> panel = stage.add<Container>();
    std::shared_ptr<Quad> left = panel->add<Quad>(100, 100);
    std::shared_ptr<Quad> right = panel->add<Quad>(100, 100);
    std::vector<std::string> seen;

    Input() { right->set_x(100); }

    void record(DisplayObject& object, const std::string& name)
    {
        // The phase is used as an index, so the names must stand in the order of TouchPhase. An
        // event without a touch on the object means that the pointer has gone, so "left left" says
        // that the mouse left the left square. The object is captured by reference and must
        // outlive its events.
        object.on(TouchEvent::TOUCH, stage, [=, this, &object](const TouchEvent& event) {
            static constexpr const char* PHASES[] = {"hover", "began", "moved", "still", "ended", "cancelled"};
            const Touch* touch = event.touch(object);
            seen.push_back(name + " " + (touch ? PHASES[static_cast<int>(touch->phase)] : "left"));
        });
    }
};

} // namespace

TEST_F(Input, HitTestFindsTheTopmostTouchableObject)
{
    const auto cover = stage.add<Quad>(200, 200);
    // Alpha 0 hides an object but does not let touches through.
    cover->set_alpha(0);
    EXPECT_EQ(stage.object_at({50, 50}), cover.get());
    EXPECT_EQ(stage.object_at({500, 50}), nullptr);

    // Each way lets the point fall through to the left square. The clip ends at x = 50, and the
    // point lies exactly on that edge, which counts as outside. The quads stay on the stage, so
    // later ones lie over earlier ones.
    const std::function<void(Quad&)> waysOut[] = {[](Quad& quad) { quad.set_visible(false); },
                                                  [](Quad& quad) { quad.set_touchable(false); },
                                                  [](Quad& quad) { quad.set_scale(0); },
                                                  [](Quad& quad) {
                                                      quad.set_clip(Rect{0, 0, 50, 200});
                                                  }};
    cover->remove_from_parent();
    for (const auto& getOutOfTheWay : waysOut) {
        getOutOfTheWay(*stage.add<Quad>(200, 200));
        EXPECT_EQ(stage.object_at({50, 50}), left.get());
    }
}

TEST_F(Input, ATouchBubblesAndKeepsItsTarget)
{
    record(*left, "left");
    record(*right, "right");
    record(*panel, "panel");
    // The finger ends over the right square, which hears nothing: a touch stays with the object it
    // began on.
    drag({50, 50}, {150, 50}, 1);

    EXPECT_THAT(seen,
                ElementsAre("left began", "panel began", "left moved", "panel moved", "left ended", "panel ended"));
}

TEST_F(Input, HoverTellsWhatTheMouseLeavesAndShowsItsCursor)
{
    record(*left, "left");
    record(*panel, "panel");
    panel->set_cursor(Cursor::HAND);
    right->set_cursor(Cursor::TEXT);

    // The left square has no cursor of its own and shows the panel's. Moving to the right square
    // leaves the left one but not the panel, so the panel reports another hover.
    hover({50, 50});
    EXPECT_EQ(stage.shown_cursor(), Cursor::HAND);
    hover({150, 50});
    EXPECT_EQ(stage.shown_cursor(), Cursor::TEXT);
    // The mouse rests where the square was. The stage has to notice by itself, over the next
    // frames, that nothing is under it any more, and tell the panel.
    right->remove_from_parent();
    step(3);
    EXPECT_EQ(stage.shown_cursor(), Cursor::AUTO);
    hover({50, 50});
    pointers({{Touch::MOUSE, TouchPhase::CANCELLED}});

    EXPECT_THAT(seen, ElementsAre("left hover", "panel hover", "left left", "panel hover", "panel left", "left hover",
                                  "panel hover", "left left", "panel left"));
}

TEST_F(Input, FingersThatMoveTogetherShareOneEvent)
{
    std::vector<std::vector<Touch>> moves;
    press({10, 10}, 1);
    press({110, 10}, 2);
    panel->on(TouchEvent::TOUCH, stage,
              [&](const TouchEvent& event) { moves.push_back(event.touches_on(*panel, TouchPhase::MOVED)); });

    // Finger 1 moves twice in this frame. Both moves become one, from (10, 10) to (5, 10), and
    // travel with finger 2's in a single event. In the next move finger 1 stands still and is not
    // among the moved touches.
    pointers({{1, TouchPhase::MOVED, {8, 10}}, {2, TouchPhase::MOVED, {120, 10}}, {1, TouchPhase::MOVED, {5, 10}}});
    move({130, 10}, 2);

    ASSERT_THAT(moves, ElementsAre(testing::SizeIs(2), testing::SizeIs(1)));
    EXPECT_EQ(moves[0][0].previous, (Vec2{10, 10}));
    EXPECT_EQ(moves[0][0].position, (Vec2{5, 10}));
}

TEST_F(Input, ACapturedTouchIsCancelledForItsFormerTarget)
{
    record(*left, "left");
    record(*panel, "panel");
    panel->on(TouchEvent::TOUCH, stage, [&](const TouchEvent& event) {
        // Capturing happens while the move is being delivered. The left square gets a cancellation
        // in place of the end, so it can undo its pressed state, and the end goes to the panel.
        if (const Touch* touch = event.touch(*panel, TouchPhase::MOVED))
            stage.capture_touch(touch->id, *panel);
    });
    drag({50, 50}, {60, 50}, 1);

    EXPECT_THAT(seen,
                ElementsAre("left began", "panel began", "left moved", "panel moved", "left cancelled", "panel ended"));
}

TEST_F(Input, PushButtonTriggersOnlyForAWholePressOnIt)
{
    const auto button = panel->add<PushButton>(Texture(Bitmap(40, 40)));
    int triggers = 0;
    panel->on(PushEvent::TRIGGERED, stage, [&] { ++triggers; });

    tap({1, 1});
    // Both in the same frame.
    pointers({{Touch::MOUSE, TouchPhase::BEGAN, {5, 5}}, {Touch::MOUSE, TouchPhase::ENDED, {5, 5}}});
    EXPECT_EQ(triggers, 2);

    // None of these is a whole press: one ends outside, one begins outside, one is cancelled
    // halfway, and the last meets a disabled button.
    drag({20, 20}, {90, 20});
    drag({90, 20}, {20, 20});
    press({20, 20});
    stage.touches().cancel_all();
    release({20, 20});
    button->set_enabled(false);
    tap(*button);
    EXPECT_EQ(triggers, 2);
}

TEST_F(Input, AButtonMayDestroyItsScreenInItsOwnClick)
{
    const std::weak_ptr<PushButton> button = panel->add<PushButton>(Texture(Bitmap(40, 40)));
    // Clearing the member and leaving the stage drop the panel while its button is still raising
    // the event, so the dispatch has to keep what it uses alive. After it, nothing may hold the
    // button.
    button.lock()->on(PushEvent::TRIGGERED, stage, [&] { std::exchange(panel, nullptr)->remove_from_parent(); });
    tap({20, 20});
    step();
    EXPECT_TRUE(button.expired());
}

TEST_F(Input, KeysGoTopmostFirstAndTheWheelBubblesUntilHandled)
{
    const auto listen = [&](DisplayObject& object, const std::string& name, bool handles) {
        const auto note = [=, this](const auto& event) {
            seen.push_back(name);
            event.handled = handles;
        };
        object.on(KeyEvent::KEY_DOWN, stage, note);
        object.on(WheelEvent::WHEEL, stage, note);
    };
    listen(*left, "left", true);
    listen(*right, "right", false);
    listen(stage, "stage", false);

    // The right square was added later and is asked first. It declines, the left one handles the
    // key, and the stage is not asked. Once the left one is hidden, the key reaches the stage.
    key(Key::BACK);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("right", "left"));
    left->set_visible(false);
    key(Key::BACK);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("right", "stage"));

    left->set_visible(true);
    // The wheel goes to what is under the pointer and then to its parents: the left square keeps
    // it, the right one lets it rise to the stage, and at 500 there is just the stage.
    for (const double x : {50, 150, 500})
        wheel({x, 50}, 1);
    EXPECT_THAT(seen, ElementsAre("left", "right", "stage", "stage"));
}
