/*
 * Steps a bounded number from two buttons. A press takes one step at once and starts a timer,
 * whose ticks go on stepping while the button is held. Each step ends in `set_value`, which raises
 * `CHANGE` only for a new value.
 */
#include "platform/controls/Stepper.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

#include <cstdint>

namespace platform {

namespace {

constexpr double DEFAULT_WIDTH = 280;
constexpr double FIRST_REPEAT_DELAY = 400;
constexpr double REPEAT_DELAY = 70;

} // namespace

// A maximum below the minimum is raised to it, so the bounds are never reversed.
Stepper::Stepper(const Theme& theme, int minimum, int maximum, int step)
    : Control(theme, {DEFAULT_WIDTH, Theme::CONTROL_HEIGHT}), _minimum(minimum), _maximum(std::max(minimum, maximum)),
      _step(step), _value(minimum), _field(add<SkinShape>(theme, Skin::FIELD)),
      _label(add<Label>(theme, "", Theme::TEXT_SIZE, HAlign::CENTER)),
      _minus(add<Button>(theme, "", Skin::MINUS_BUTTON)), _plus(add<Button>(theme, "", Skin::PLUS_BUTTON))
{
    _minus->on(Button::PRESSED, *this, [this] { begin_steps(*_minus, -1); });
    _plus->on(Button::PRESSED, *this, [this] { begin_steps(*_plus, 1); });
}

void Stepper::set_value(int value)
{
    if (change(_value, bounded(value, _minimum, _maximum)))
        emit(ControlEvent::CHANGE);
}

void Stepper::set_maximum(int maximum)
{
    // The new bound must be in place before `set_value` applies it to the old value.
    change(_maximum, std::max(maximum, _minimum));
    set_value(_value);
}

void Stepper::validate()
{
    const double side = size().y;
    // The field reaches under the middle of each button: with a side of 60 it is drawn in by 30 at
    // either end.
    _field->show(local_bounds().inflated(-side / 2, -3));
    _label->set_text(std::to_string(_value));
    _label->place(local_bounds().inflated(-side - 4, 0));
    _minus->place({0, 0, side, side});
    _plus->place({size().x - side, 0, side, side});
    _minus->set_enabled(enabled() && _value > _minimum);
    _plus->set_enabled(enabled() && _value < _maximum);
}

void Stepper::begin_steps(const Button& button, int direction)
{
    // Replaces the timer of an earlier press, so two never step together.
    _repeat.emplace(stage()->loop(), *this, FIRST_REPEAT_DELAY, 0, [this, &button, direction] {
        // The end of a hold is noticed here, at the next tick, rather than through an event of its
        // own.
        if (!button.pressed()) {
            _repeat->stop();
            return;
        }
        // The first tick comes after 400 milliseconds, and from then on they follow every 70.
        _repeat->set_period(REPEAT_DELAY);
        step(direction);
    });
    _repeat->start();
    step(direction);
}

void Stepper::step(int direction)
{
    // In 64 bits: the maximum may be the largest int.
    const std::int64_t next = std::int64_t{_value} + std::int64_t{_step} * direction;
    // Bounded before the cast, so the result fits an int. From 8 with a step of 5 and a maximum of
    // 10, 13 becomes 10.
    set_value(static_cast<int>(bounded<std::int64_t>(next, _minimum, _maximum)));
}

} // namespace platform
