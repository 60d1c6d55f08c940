/*
 * Shifts a layer of items behind a clipped window. Touches, the wheel, the bars and `scroll_to`
 * all end in `move_to`, which keeps the position within limits, moves the items and raises
 * `SCROLL`. Those limits come from `validate`, which arranges the items and measures their
 * overflow. A touch becomes a drag only once it has wandered far enough, and a quick release hands
 * its speed to a glide.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/SkinShape.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace platform {

namespace {

/// Stage points that a touch may wander before it counts as a drag rather than a press.
constexpr double DRAG_THRESHOLD = 10;
/// A touch that rested this many milliseconds before it was lifted throws nothing.
constexpr double REST_TIME = 80;
constexpr double GLIDE_SECONDS = 0.6;
constexpr double WHEEL_STEP = 88;
constexpr double WHEEL_SECONDS = 0.15;

/// Less than a unit of overflow is rounding, not content.
double overflow(double content, double view)
{
    // Content of 300.6 in a view of 300 does not scroll; content of 301 scrolls by 1.
    return content - view >= 1 ? content - view : 0;
}

} // namespace

ScrollContainer::ScrollContainer(const Theme& theme, double width, double height, const Layout& layout)
    : Control(theme, {width, height}), _layout(layout), _window(add<Container>()), _items(_window->add<Container>()),
      _horizontalBar(add<ScrollBar>(theme, false)), _verticalBar(add<ScrollBar>(theme, true))
{
    on(TouchEvent::TOUCH, *this, &ScrollContainer::on_touch);
    on(WheelEvent::WHEEL, *this, &ScrollContainer::on_wheel);
    // A drag cannot outlive the stage, whose clock `follow` and `release` read.
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { _drag.reset(); });
    _horizontalBar->on(ControlEvent::CHANGE, *this, [this] {
        scroll_to({_horizontalBar->fraction() * _maxScroll.x, _scroll.y});
    });
    _verticalBar->on(ControlEvent::CHANGE, *this, [this] {
        scroll_to({_scroll.x, _verticalBar->fraction() * _maxScroll.y});
    });
}

void ScrollContainer::add_item(std::shared_ptr<DisplayObject> item, std::optional<int> index)
{
    _items->add_child_at(std::move(item), index.value_or(_items->child_count()));
    invalidate();
}

void ScrollContainer::remove_items()
{
    _items->remove_children();
    invalidate();
}

void ScrollContainer::set_panel(double padding)
{
    if (!_panel) {
        _panel = std::make_shared<SkinShape>(theme(), Skin::PANEL);
        add_child_at(_panel, 0);
    }
    _padding = padding;
    invalidate();
}

Vec2 ScrollContainer::max_scroll()
{
    validate_now();
    return _maxScroll;
}

void ScrollContainer::scroll_to(Vec2 position, double seconds)
{
    // The limits may be out of date after `invalidate`, so a pending layout comes first.
    validate_now();
    // A running glide reads `_destination` at each step, so it has to stop before that changes.
    _glide.stop();
    _destination = within_limits(position);
    if (seconds <= 0 || !stage()) {
        move_to(_destination);
        emit(ScrollEvent::SCROLL_COMPLETE);
        return;
    }
    _glide = stage()->animator().tween(*this, seconds, Easing::OUT);
    // From 100 to 300, a `done` of 0.75 gives 300 - 200 * 0.25 = 250, and 1 gives exactly the
    // destination.
    _glide
        .animate(0, 1,
                 [this, from = _scroll](double done) { move_to(_destination - (_destination - from) * (1 - done)); })
        .on_complete([this] { emit(ScrollEvent::SCROLL_COMPLETE); });
}

void ScrollContainer::validate()
{
    const Rect area = view();
    if (_panel)
        _panel->show(local_bounds());
    _window->set_position(area.position());
    _window->set_clip(Rect{0, 0, area.width, area.height});

    const Vec2 extent = _layout.arrange(*_items, area.size());
    _maxScroll = {overflow(extent.x, area.width), overflow(extent.y, area.height)};

    constexpr double BAR = ScrollBar::THICKNESS;
    _horizontalBar->set_visible(_barsShown && _maxScroll.x > 0);
    _horizontalBar->place({area.x, area.bottom() - BAR, area.width, BAR});
    _verticalBar->set_visible(_barsShown && _maxScroll.y > 0);
    _verticalBar->place({area.right() - BAR, area.y, BAR, area.height});

    // `move_to` returns early when the position stands, yet the bars still need the new limits, so
    // they are shown first. `move_to` then pulls back a position that now lies past the end, and
    // raises `SCROLL` only in that case.
    show_scroll();
    move_to(_scroll);
}

Vec2 ScrollContainer::within_limits(Vec2 position) const
{
    return {bounded(position.x, 0.0, _maxScroll.x), bounded(position.y, 0.0, _maxScroll.y)};
}

void ScrollContainer::move_to(Vec2 position)
{
    position = within_limits(position);
    if (position == _scroll)
        return;
    _scroll = position;
    show_scroll();
    emit(ScrollEvent::SCROLL);
}

void ScrollContainer::show_scroll()
{
    _items->set_position(-_scroll);
    const Rect area = view();
    // A view of 100 with 300 left to scroll shows a share of 100 / 400 = 0.25. The test also keeps
    // a zero limit out of the division.
    if (_maxScroll.x > 0)
        _horizontalBar->show(area.width / (area.width + _maxScroll.x), _scroll.x / _maxScroll.x);
    if (_maxScroll.y > 0)
        _verticalBar->show(area.height / (area.height + _maxScroll.y), _scroll.y / _maxScroll.y);
}

void ScrollContainer::on_touch(const TouchEvent& event)
{
    // Further fingers are ignored while one is being followed.
    if (const Touch* began = event.touch(*this, TouchPhase::BEGAN); began && !_drag)
        _drag = Drag{.touchId = began->id, .start = began->position};

    for (const Touch& touch : event.touches) {
        // Checked anew for each touch, because `release` ends the drag and a listener called on
        // the way may take the container off the stage.
        if (!_drag || !stage() || touch.id != _drag->touchId)
            continue;
        if (touch.phase == TouchPhase::MOVED)
            follow(touch);
        else if (touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED)
            release();
    }
}

void ScrollContainer::follow(const Touch& touch)
{
    const double now = stage()->loop().now();
    if (!_drag->captured) {
        const Vec2 moved = touch.position - _drag->start;
        // Only an axis that overflows counts, so a sideways swipe over a purely vertical list
        // never starts a drag.
        const bool wanted = (_maxScroll.x > 0 && std::abs(moved.x) > DRAG_THRESHOLD) ||
                            (_maxScroll.y > 0 && std::abs(moved.y) > DRAG_THRESHOLD);
        // A control under the finger that is already being dragged, such as a slider or one of the
        // bars, keeps the touch.
        if (!wanted || dragged_inside(touch))
            return;
        _glide.stop();
        _drag->captured = true;
        _drag->startScroll = _scroll;
        // With `lastMove` equal to `now`, the jump made on capture does not count towards the
        // speed.
        _drag->lastMove = now;
        stage()->capture_touch(touch.id, *this);
    }

    const Vec2 before = _scroll;
    // Both points are converted to local units, so the items keep pace with the finger at any
    // scale. The distance runs from where the touch began: a drag captured after 12 units scrolls
    // by those 12 at once.
    move_to(_drag->startScroll + global_to_local(_drag->start) - global_to_local(touch.position));
    // Each move weighs as much as all before it: from rest, 10 units in 10 milliseconds give 0.5,
    // and the same again 0.75. Two moves at the same time would divide by zero, so the second
    // leaves the speed alone.
    if (now > _drag->lastMove)
        _drag->speed = (_drag->speed + (_scroll - before) / (now - _drag->lastMove)) / 2;
    _drag->lastMove = now;
}

bool ScrollContainer::dragged_inside(const Touch& touch) const
{
    // Climbs from the touched object up to this container, which is itself left out.
    for (const DisplayObject* object = touch.target; object && object != this; object = object->parent()) {
        if (const auto* control = dynamic_cast<const Control*>(object); control && control->dragging())
            return true;
    }
    return false;
}

void ScrollContainer::release()
{
    // Emptied before any event goes out, so listeners find `dragging()` false. A speed of 1 unit
    // per millisecond throws 0.6 * 1000 / 3 = 200 units.
    const Drag drag = *std::exchange(_drag, std::nullopt);
    if (!drag.captured)
        return;
    if (stage()->loop().now() - drag.lastMove > REST_TIME) {
        emit(ScrollEvent::SCROLL_COMPLETE);
        return;
    }
    // A cubic ease-out starts at three times its mean speed: this one sets off as fast as the finger went.
    scroll_to(_scroll + drag.speed * (GLIDE_SECONDS * 1000 / 3), GLIDE_SECONDS);
}

void ScrollContainer::on_wheel(const WheelEvent& event)
{
    // Counts from the end of a scroll under way, so quick turns of the wheel add up instead of
    // being cut short.
    const Vec2 from = scroll_destination();
    // The wheel moves the horizontal axis only when nothing overflows vertically.
    const Vec2 axis = _maxScroll.y > 0 ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 to = within_limits(from - axis * (event.delta * WHEEL_STEP));
    if (to != from)
        scroll_to(to, WHEEL_SECONDS);

    // At its end a container leaves the wheel to the one around it, but never to what lies behind.
    bool nested = false;
    for (const Container* above = parent(); above && !nested; above = above->parent())
        nested = dynamic_cast<const ScrollContainer*>(above) != nullptr;
    event.handled = to != from || !nested;
}

} // namespace platform
