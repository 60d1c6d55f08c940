/*
 * Puts controls on a test stage, works them with simulated touches, wheel turns, keys and elapsed
 * time, then checks values, events, scroll positions and a few pixels. show() builds a control
 * with the shared theme and leaves it to the stage, and count() ties an event to a counter.
 * Repeats, throws and slides run as advance() lets milliseconds pass, so a resting position can be
 * read only after enough of them.
 */
#include "platform/controls/ChoiceBar.h"
#include "platform/controls/List.h"
#include "platform/controls/Navigator.h"
#include "platform/controls/Picker.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Stepper.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toggle.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

class Controls : public testing::Test, public support::TestStage {
protected:
    Controls() { add_font(); }
    // The theme and the listener are members, so C++ destroys them before the stage in the base
    // class. Emptying the stage here lets the controls go while both still exist.
    ~Controls() override
    {
        stage.remove_children();
        loop.run_pending();
    }

    template <class T, class... Arguments>
    T& show(Arguments&&... arguments)
    {
        return *stage.add<T>(theme, std::forward<Arguments>(arguments)...);
    }

    template <class E>
    void count(EventDispatcher& source, const EventType<E>& type, int& counter)
    {
        source.on(type, listener, [&counter] { ++counter; });
    }

    /// Ten rows of 88 in a view 300 high.
    List& long_list()
    {
        List& list = show<List>();
        // The content is 10 * 88 = 880 high, so the furthest scroll position is 880 - 300 = 580.
        list.set_size(400, 300);
        for (int i = 0; i < 10; ++i)
            list.add_choice({std::to_string(i)});
        return list;
    }

    Theme theme{stage.fonts(), "test"};
    Object listener;
    int events = 0;
};

TEST_F(Controls, AButtonTriggersOnlyWhenEnabledAndReleasedOnIt)
{
    Button& button = show<Button>("Play");
    count(button, ControlEvent::TRIGGERED, events);
    const Rgb atRest = pixel(12, 30);

    press({20, 30});
    EXPECT_NE(pixel(12, 30), atRest);
    move({600, 30});
    EXPECT_EQ(pixel(12, 30), atRest);
    release({600, 30});
    EXPECT_EQ(events, 0);

    tap(button);
    EXPECT_EQ(events, 1);
    button.set_enabled(false);
    tap(button);
    EXPECT_EQ(events, 1);
}

TEST_F(Controls, ValuesSetFromCodeRaiseOneChangeAndOnlyWhenTheyDiffer)
{
    Stepper& stepper = show<Stepper>(0, 10);
    Slider& slider = show<Slider>(10);
    Toggle& toggle = show<Toggle>("On", "Off");
    ChoiceBar& bar = show<ChoiceBar>(Skin::RADIO, std::vector<std::string>{"a", "b"});
    Picker& picker = show<Picker>(std::vector<PickerItem>{{"a"}, {"b"}});
    TextInput& input = show<TextInput>("");
    List& list = long_list();
    const std::vector<std::pair<Control*, std::function<void()>>> cases{
        {&stepper, [&] { stepper.set_value(99); }},
        {&slider, [&] { slider.set_value(99); }},
        {&toggle, [&] { toggle.set_selected(true); }},
        {&bar, [&] { bar.select(1); }},
        {&picker, [&] { picker.select(99); }},
        {&input, [&] { input.set_text("a"); }},
        {&list, [&] { list.select(1); }},
    };
    for (const auto& [control, set] : cases) {
        events = 0;
        // Each setter runs twice but may raise one event. The stepper turns 99 into 10 both times,
        // so the comparison has to come after the clamping.
        count(*control, ControlEvent::CHANGE, events);
        set();
        set();
        EXPECT_EQ(events, 1) << typeid(*control).name();
    }
    EXPECT_EQ(stepper.value(), 10);
    EXPECT_EQ(toggle.label(), "On");
    EXPECT_EQ(picker.label(), "b");
}

TEST_F(Controls, AHeldStepperRepeatsUntilReleasedAndNeverOverflows)
{
    constexpr int LARGEST = std::numeric_limits<int>::max();
    Stepper& stepper = show<Stepper>(0, LARGEST, 10);
    const Vec2 plus{stepper.width() - 30, 30};

    press(plus);
    // The press itself counts one step of 10, and no repeat has come after 390 ms. By 1000 ms nine
    // repeats make it 100.
    advance(390);
    EXPECT_EQ(stepper.value(), 10);
    advance(610);
    release(plus);
    EXPECT_EQ(stepper.value(), 100);
    advance(1000);
    EXPECT_EQ(stepper.value(), 100);

    // A full step of 10 would pass the largest int from here, so the value takes the 3 that are
    // left and stops.
    stepper.set_value(LARGEST - 3);
    tap(plus);
    EXPECT_EQ(stepper.value(), LARGEST);
    stepper.set_maximum(50);
    EXPECT_EQ(stepper.value(), 50);
}

TEST_F(Controls, ATapSelectsARowButADragScrollsTheList)
{
    List& list = long_list();
    tap({100, 100});
    EXPECT_EQ(list.selected_index(), 1);

    press({100, 250});
    move({100, 150});
    // Holding still before the release takes the speed out of the drag; a throw would carry the
    // list past 100.
    advance(200);
    release({100, 150});
    advance(1000);
    EXPECT_EQ(list.scroll().y, 100);
    EXPECT_EQ(list.selected_index(), 1);

    // With 100 scrolled away, this spot is 200 down the content, in row 2 (176 to 264).
    tap({100, 100});
    EXPECT_EQ(list.selected_index(), 2);
    // Rows scrolled out of the view take no touches.
    tap({100, 340});
    EXPECT_EQ(list.selected_index(), 2);
}

TEST_F(Controls, AThrowTheWheelAndTheBarAllStopAtTheEnds)
{
    List& list = long_list();
    int unhandled = 0;
    count(list, ScrollEvent::SCROLL_COMPLETE, events);
    count(stage, WheelEvent::WHEEL, unhandled);

    // The finger covers just 260, so the rest of the way to 580 comes from the throw. Completion
    // is raised when the list rests.
    drag({100, 280}, {100, 20}, 3);
    EXPECT_EQ(events, 0);
    advance(1000);
    EXPECT_EQ(list.scroll().y, 580);
    EXPECT_EQ(events, 1);

    // A turn past the end is still swallowed and does not bubble to the stage. The destination is
    // read because the list may still be moving.
    wheel({100, 100}, -1);
    wheel({100, 100}, 1);
    wheel({100, 100}, 1);
    EXPECT_EQ(list.scroll_destination().y, 580 - 2 * 88);
    EXPECT_EQ(unhandled, 0);

    // x = 393 is on the scroll bar at the right edge. Pulling the bar up leads to the start, while
    // pulling the rows up leads to the end.
    drag({393, 200}, {393, -100});
    advance(1000);
    EXPECT_EQ(list.scroll().y, 0);

    list.scroll_to({0, 500});
    list.set_height(800);
    step();
    EXPECT_EQ(list.scroll().y, 80);
}

TEST_F(Controls, ADragGoesToTheInnermostControlThatCanFollowIt)
{
    ScrollContainer& page = show<ScrollContainer>(400, 300, Layout{.kind = Layout::VERTICAL});
    const auto strip = std::make_shared<ScrollContainer>(theme, 400, 200);
    strip->add_item(std::make_shared<Quad>(1000, 200));
    const auto slider = std::make_shared<Slider>(theme, 100);
    page.add_item(strip);
    page.add_item(slider);
    page.add_item(std::make_shared<Quad>(400, 1000));

    // The strip follows sideways and the page up and down. The first move is horizontal and gives
    // the drag to the strip, which keeps it when the finger turns: 300 - 200 = 100.
    press({300, 100});
    move({250, 100});
    move({200, 50});
    EXPECT_EQ(strip->scroll().x, 100);
    advance(200);
    release({200, 50});

    drag({30, 230}, {500, 100});
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(page.scroll().y, 0);

    press({300, 150});
    move({300, 100});
    EXPECT_EQ(page.scroll().y, 50);
    EXPECT_EQ(strip->scroll().x, 100);
}

TEST_F(Controls, TilesFillAColumnBeforeTheNext)
{
    ScrollContainer& grid = show<ScrollContainer>(150, 210, Layout{.kind = Layout::TILED_COLUMNS, .gap = 10});
    for (int i = 0; i < 5; ++i)
        grid.add_item(std::make_shared<Quad>(100, 100));
    // Two tiles and a gap fill the height (100 + 10 + 100 = 210), so five tiles take three
    // columns, 3 * 100 + 2 * 10 = 320 wide: 320 - 150 = 170.
    EXPECT_EQ(grid.max_scroll(), (Vec2{170, 0}));
    EXPECT_EQ(grid.items()[1]->position(), (Vec2{0, 110}));
    EXPECT_EQ(grid.items()[4]->position(), (Vec2{220, 0}));
}

TEST_F(Controls, APickersListStaysOnTheStageAndClosesWithoutTouchingWhatLiesBeneath)
{
    count(show<Button>("Beneath"), ControlEvent::TRIGGERED, events);
    Picker& picker = show<Picker>(std::vector<PickerItem>{{"a"}, {"b"}, {"c"}});
    picker.set_position(1000, 650);

    tap(picker);
    const Rect list = find_all<List>().at(0)->bounds();
    EXPECT_EQ(list.intersection(stage.local_bounds()), list);
    tap(*find_all<ListRow>().at(2));
    EXPECT_EQ(picker.selected_index(), 2);

    // Ways to close the list without choosing. The tap at (20, 20) lands on the button, which must
    // not trigger, and the picker keeps its row through all of them.
    const std::vector<std::function<void()>> ways{[&] {
                                                      tap({20, 20});
                                                  },
                                                  [&] { key(Key::BACK); }, [&] { resize(1280, 730); },
                                                  [&] { stage.add<Container>()->add_child(share(picker)); }};
    for (const auto& close : ways) {
        tap(picker);
        ASSERT_EQ(find_all<List>().size(), 1U);
        close();
        EXPECT_TRUE(find_all<List>().empty());
        EXPECT_EQ(picker.selected_index(), 2);
    }
    EXPECT_EQ(events, 0);
}

TEST_F(Controls, ATextInputEditsByCharacterWhileItHasTheKeyboard)
{
    TextInput& input = show<TextInput>("Name");
    type("x");
    tap(input);
    type("Zoéé");
    // The caret goes between the two é, and Backspace removes the first whole, though it is two
    // bytes in UTF-8. Backspace at the start does nothing, Delete there takes the Z, and "Chl"
    // goes before the "oé" that is left.
    key(Key::LEFT);
    key(Key::BACKSPACE);
    key(Key::HOME);
    key(Key::BACKSPACE);
    key(Key::DELETE);
    type("Chl");
    key(Key::END);
    key(Key::DELETE);
    EXPECT_EQ(input.text(), "Chloé");

    tap({900, 500});
    EXPECT_FALSE(stage.text_input());
    tap(input);
    input.remove_from_parent();
    EXPECT_FALSE(stage.text_input());
}

TEST_F(Controls, ANavigatorSlidesForwardToNewScreensAndBackToVisitedOnes)
{
    Navigator& navigator = show<Navigator>(0.4);
    navigator.set_size(1280, 720);
    for (const char* id : {"a", "b", "c"}) {
        navigator.add_screen(id, [this] {
            auto screen = std::make_shared<Screen>(theme);
            count(screen->add_back_button("Back"), ControlEvent::TRIGGERED, events);
            return screen;
        });
    }
    // The position is read before a frame runs, so it is where the slide starts: 1280 is one width
    // to the right, -1280 one to the left.
    const auto enters_at = [&](const char* id) {
        navigator.show(id);
        return navigator.active()->x();
    };
    EXPECT_EQ(enters_at("a"), 0);
    const Object::Watch first(*navigator.active());
    EXPECT_EQ(enters_at("b"), 1280);
    EXPECT_EQ(enters_at("c"), 1280);
    // Returning to a visited screen forgets those shown after it, so c counts as new again and
    // enters from the right.
    EXPECT_EQ(enters_at("a"), -1280);
    EXPECT_EQ(enters_at("c"), 1280);

    key(Key::BACK);
    EXPECT_EQ(events, 1);
    // The slide takes 0.4 s; after it, the screens that left are destroyed, the first one
    // included.
    advance(450);
    EXPECT_EQ(navigator.active()->x(), 0);
    EXPECT_EQ(find_all<Screen>().size(), 1U);
    EXPECT_FALSE(first);
}

} // namespace
} // namespace platform
