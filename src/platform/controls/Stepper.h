#pragma once

#include "platform/controls/Button.h"
#include "platform/core/Timer.h"

#include <optional>

namespace platform {

/// A whole number between a minus and a plus button, which repeat while they are held.
class Stepper : public Control {
public:
    Stepper(const Theme& theme, int minimum, int maximum, int step = 1);

    int value() const { return _value; }
    /// Kept within the bounds, but not rounded to the step.
    void set_value(int value);
    int maximum() const { return _maximum; }
    /// No lower than the minimum. A value above it comes down to it.
    void set_maximum(int maximum);

protected:
    void validate() override;

private:
    void begin_steps(const Button& button, int direction);
    void step(int direction);

    int _minimum;
    int _maximum;
    int _step;
    int _value;
    std::shared_ptr<SkinShape> _field;
    std::shared_ptr<Label> _label;
    std::shared_ptr<Button> _minus;
    std::shared_ptr<Button> _plus;
    std::optional<Timer> _repeat;
};

} // namespace platform
