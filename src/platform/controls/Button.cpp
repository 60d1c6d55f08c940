/*
 * Draws a skin, an icon and a label, and turns touches into presses and triggers. Touch handling
 * and setters only record state; validate() later derives the cursor, the skin and the places of
 * the parts from it. One touch at a time is followed, from its beginning on the button until it
 * ends, is cancelled or the button leaves the stage.
 */
#include "platform/controls/Button.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "platform/display/Image.h"

#include <cmath>

namespace platform {

namespace {

constexpr double ICON_GAP = 10;

} // namespace

Button::Button(const Theme& theme, std::string label, Skin skin)
    : Control(theme, {0, Theme::CONTROL_HEIGHT}), _skin(add<SkinShape>(theme, skin)), _icon(add<Image>()),
      _label(add<Label>(theme, std::move(label)))
{
    _icon->set_touchable(false);
    set_cursor(Cursor::HAND);
    fit_label();
    on(TouchEvent::TOUCH, *this, &Button::on_touch);
    // A button removed in mid-touch would otherwise come back looking pressed and deaf to new
    // touches, since one is accepted only while _touchId is empty.
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] {
        _touchId.reset();
        change(_pressed, false);
        change(_hovered, false);
    });
}

const std::string& Button::label() const
{
    return _label->text();
}

void Button::set_label(std::string label)
{
    _label->set_text(std::move(label));
}

void Button::fit_label()
{
    const Theme::Lettering room = lettering();
    // Measured on a fresh label, because the button's own has a fixed box once validate() has
    // placed it.
    Label measure(theme(), label());
    measure.set_format(room.format);
    const double icon = _icon->texture() ? _icon->width() + ICON_GAP : 0;
    // Margins of 10 and a text 50.3 wide give 71 after rounding up, then 72.
    set_width(std::ceil(room.left + icon + measure.width() + room.right) + 1);
}

void Button::set_icon(Texture icon, double height)
{
    // An icon 64 high is halved for a height of 32, while one 20 high keeps its size.
    _icon->set_scale(icon ? std::min(1.0, height / icon.height()) : 1);
    _icon->set_texture(std::move(icon));
    invalidate();
}

void Button::make_inert()
{
    off(TouchEvent::TOUCH, *this, &Button::on_touch);
    set_cursor(Cursor::AUTO);
}

void Button::set_selected(bool selected)
{
    if (change(_selected, selected))
        emit(ControlEvent::CHANGE);
}

void Button::validate()
{
    // The AUTO cursor marks an inert button, which must not get the hand back here.
    if (cursor() != Cursor::AUTO)
        set_cursor(enabled() ? Cursor::HAND : Cursor::ARROW);
    _skin->show(local_bounds(), state());

    const Theme::Lettering room = lettering();
    _icon->set_position(room.left, (size().y - _icon->height()) / 2);
    const double left = room.left + (_icon->texture() ? _icon->width() + ICON_GAP : 0);
    _label->set_format(room.format);
    _label->place(Rect::from_edges(left, 0, size().x - room.right - reserved_width(), size().y));
}

Theme::Lettering Button::lettering() const
{
    return theme().lettering(_skin->skin(), state());
}

SkinState Button::state() const
{
    return {.hovered = _hovered && enabled(), .pressed = _pressed, .selected = _selected, .disabled = !enabled()};
}

void Button::on_touch(const TouchEvent& event)
{
    // Touches on a control that lies on the button are not the button's.
    const Touch* hover = event.touch(*this, TouchPhase::HOVER);
    change(_hovered, hover && hover->target == this);
    for (const Touch& touch : event.touches) {
        const bool begins = !_touchId && enabled() && touch.phase == TouchPhase::BEGAN && touch.target == this;
        if (begins)
            _touchId = touch.id;
        if (_touchId == touch.id)
            follow(touch);
        // Raised after follow(), so that handlers already find pressed() true.
        if (begins)
            emit(PRESSED);
    }
}

void Button::follow(const Touch& touch)
{
    // Tested at each step, so a button disabled while held down does not trigger.
    const bool inside = enabled() && local_bounds().contains(global_to_local(touch.position));
    const bool over = touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED;
    change(_pressed, inside && !over);
    if (over)
        _touchId.reset();
    if (inside && touch.phase == TouchPhase::ENDED) {
        // The mouse still hovers after its release; a lifted finger does not.
        _hovered = touch.id == Touch::MOUSE;
        trigger();
    }
}

} // namespace platform
