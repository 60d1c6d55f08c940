/*
 * Makes a press out of touches: the button remembers the id of a touch that began on it, follows
 * that touch wherever it moves, and raises the event if it ends inside. The look is kept on the
 * face alone, its scale showing the press and its alpha the disabled state.
 */
#include "platform/display/PushButton.h"

#include "platform/display/Image.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double PRESSED_SCALE = 0.9;
constexpr double DISABLED_ALPHA = 0.5;

} // namespace

PushButton::PushButton(Texture texture) : _face(add<Image>())
{
    set_texture(std::move(texture));
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &PushButton::on_touch);
}

void PushButton::set_texture(Texture texture)
{
    _face->set_texture(std::move(texture));
    _face->center_pivot();
    // Placing the centred pivot at its own coordinates keeps the picture's corner at the origin,
    // while a press shrinks it towards the middle.
    _face->set_position(_face->pivot());
}

void PushButton::set_enabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    // Forgets a press under way, so that its release triggers nothing even if the button is
    // enabled again by then.
    _touchId.reset();
    show_pressed(false);
    _face->set_alpha(enabled ? 1 : DISABLED_ALPHA);
    set_cursor(enabled ? Cursor::HAND : Cursor::AUTO);
}

Rect PushButton::local_bounds() const
{
    return _face->local_bounds();
}

DisplayObject* PushButton::pick(Vec2 point)
{
    return local_bounds().contains(point) ? this : nullptr;
}

void PushButton::on_touch(const TouchEvent& event)
{
    // While one touch is followed, a second finger is not taken up.
    if (const Touch* press = event.touch(*this, TouchPhase::BEGAN); press && _enabled && !_touchId)
        _touchId = press->id;
    // An empty `_touchId` equals no id, so without a press the search finds nothing.
    const auto touch = std::ranges::find_if(event.touches, [this](const Touch& each) { return each.id == _touchId; });
    if (touch == event.touches.end())
        return;

    // A button taken off the stage during a press counts as not touched, and so does not trigger.
    const bool inside = stage() && hit_test(global_to_local(touch->position));
    const bool over = touch->phase == TouchPhase::ENDED || touch->phase == TouchPhase::CANCELLED;
    show_pressed(inside && !over);
    if (over)
        _touchId.reset();
    // Comes last, so that listeners find the button already at rest. A cancelled touch ends the
    // press without the event.
    if (inside && touch->phase == TouchPhase::ENDED)
        bubble(PushEvent::TRIGGERED, {this});
}

void PushButton::show_pressed(bool pressed)
{
    _face->set_scale(pressed ? PRESSED_SCALE : 1);
}

} // namespace platform
