#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/Container.h"

namespace platform {

/// Raised on a control itself: neither bubbles.
struct ControlEvent {
    /// A touch began and ended on a button.
    static constexpr EventType<ControlEvent> TRIGGERED{"triggered"};
    /// The value or the selection has changed, by the player's hand or from code.
    static constexpr EventType<ControlEvent> CHANGE{"change"};
};

/// Base of the controls: a container with a size of its own, in which it lays its parts out when it is validated.
class Control : public Container {
public:
    Control(const Theme& theme, Vec2 size) : _theme(theme), _size(size) { invalidate(); }

    const Theme& theme() const { return _theme; }

    /// In the control's own units: `width` and `height` include its scale.
    Vec2 size() const { return _size; }
    void set_width(double width) override { resize({width, _size.y}); }
    void set_height(double height) override { resize({_size.x, height}); }
    /// Covers `area` of its container, with its content drawn at `scale`.
    void place(const Rect& area, double scale = 1);
    Rect local_bounds() const override { return {0, 0, _size.x, _size.y}; }

    bool enabled() const { return _enabled; }
    void set_enabled(bool enabled) { change(_enabled, enabled); }

    /// True while the control follows a moving touch, which the scroll containers around it then leave alone.
    virtual bool dragging() const { return false; }

protected:
    /// Touches between the parts are the control's own.
    DisplayObject* pick(Vec2 point) override;

    /// Sets a property on which the look depends, and tells whether it changed.
    template <class T>
    bool change(T& property, T value)
    {
        if (property == value)
            return false;
        property = std::move(value);
        invalidate();
        return true;
    }

private:
    void resize(Vec2 size) { change(_size, Vec2{std::max(size.x, 0.0), std::max(size.y, 0.0)}); }

    const Theme& _theme;
    Vec2 _size;
    bool _enabled = true;
};

} // namespace platform
