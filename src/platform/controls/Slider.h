#pragma once

#include "platform/controls/Control.h"

namespace platform {

class SkinShape;

/// A whole number from 0 to a maximum, chosen by touching a track or dragging its knob.
class Slider : public Control {
public:
    Slider(const Theme& theme, int maximum);

    int value() const { return _value; }
    void set_value(int value);

    bool dragging() const override { return _dragging; }

protected:
    void validate() override;

private:
    void on_touch(const TouchEvent& event);

    int _maximum;
    int _value = 0;
    bool _dragging = false;
    std::shared_ptr<SkinShape> _track;
    std::shared_ptr<SkinShape> _filled;
    std::shared_ptr<SkinShape> _knob;
};

} // namespace platform
