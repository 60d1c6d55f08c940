#pragma once

#include "platform/controls/Control.h"

#include <optional>

namespace platform {

class SkinShape;

/// Shows which part of a scroll container's content is in view along one axis, and lets the player drag it.
class ScrollBar : public Control {
public:
    static constexpr double THICKNESS = 14;

    ScrollBar(const Theme& theme, bool vertical);

    /// `share` is the part of the content in view, and `fraction` how far it has scrolled, both from 0 to 1.
    void show(double share, double fraction);
    /// Raises `ControlEvent::CHANGE` only when the player changes it.
    double fraction() const { return _fraction; }

    bool dragging() const override { return _grip.has_value(); }

protected:
    void validate() override;

private:
    double along(Vec2 point) const { return _vertical ? point.y : point.x; }
    double thumb_length() const;
    void on_touch(const TouchEvent& event);

    bool _vertical;
    double _share = 1;
    double _fraction = 0;
    /// Where the thumb is held, from its start.
    std::optional<double> _grip;
    std::shared_ptr<SkinShape> _track;
    std::shared_ptr<SkinShape> _thumb;
};

} // namespace platform
