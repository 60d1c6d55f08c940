/*
 * Converts between a touch's position and a whole number. `on_touch` hands the number to
 * `set_value`, which bounds it and raises `CHANGE` if it differs, and `validate` places the knob
 * from it.
 */
#include "platform/controls/Slider.h"

#include "platform/controls/SkinShape.h"
#include "platform/core/Numbers.h"

namespace platform {

namespace {

constexpr double DEFAULT_WIDTH = 400;
constexpr double KNOB = 44;
constexpr double TRACK = 16;

} // namespace

Slider::Slider(const Theme& theme, int maximum)
    : Control(theme, {DEFAULT_WIDTH, Theme::CONTROL_HEIGHT}), _maximum(std::max(maximum, 1)),
      _track(add<SkinShape>(theme, Skin::TRACK)), _filled(add<SkinShape>(theme, Skin::TRACK)),
      _knob(add<SkinShape>(theme, Skin::KNOB))
{
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &Slider::on_touch);
}

void Slider::set_value(int value)
{
    if (change(_value, bounded(value, 0, _maximum)))
        emit(ControlEvent::CHANGE);
}

void Slider::validate()
{
    // The maximum is at least 1, so this never divides by zero. At width 400, value 5 of 10 puts
    // the knob's left edge at 356 * 5 / 10 = 178.
    const double knobX = (size().x - KNOB) * _value / _maximum;
    const double trackY = (size().y - TRACK) / 2;
    _track->show({0, trackY, size().x, TRACK});
    _filled->show({0, trackY, knobX + KNOB / 2, TRACK}, {.selected = true});
    _knob->show({knobX, (size().y - KNOB) / 2, KNOB, KNOB}, {.hovered = _dragging});
}

void Slider::on_touch(const TouchEvent& event)
{
    const Touch* touch = event.touch(*this);
    // The touch that ends still sets the value; a cancelled one does not.
    const bool down = enabled() && touch && touch->phase != TouchPhase::HOVER && touch->phase != TouchPhase::CANCELLED;
    change(_dragging, down && touch->phase != TouchPhase::ENDED);
    // The reverse of the sum in `validate`, with the knob's middle under the finger: x = 200 gives
    // 178 / 356 * 10 = 5. Touches past the ends are bounded by `set_value`.
    if (down)
        set_value(round_int((global_to_local(touch->position).x - KNOB / 2) / (size().x - KNOB) * _maximum));
}

} // namespace platform
