#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"
#include "platform/display/Tween.h"

#include <optional>

namespace platform {

class ScrollBar;
class SkinShape;

struct ScrollEvent {
    /// The scroll position has changed.
    static constexpr EventType<ScrollEvent> SCROLL{"scroll"};
    /// A drag, a glide or a `scroll_to` has come to rest.
    static constexpr EventType<ScrollEvent> SCROLL_COMPLETE{"scrollComplete"};
};

/// A window on items that may be larger than itself, which the player moves by dragging, with the wheel or with a bar.
/// It scrolls only along the axes on which the items overflow. Call `invalidate` after resizing or hiding an item.
class ScrollContainer : public Control {
public:
    ScrollContainer(const Theme& theme, double width, double height, const Layout& layout = {});

    /// `index` counts from 0; by default the item goes last.
    void add_item(std::shared_ptr<DisplayObject> item, std::optional<int> index = {});
    void remove_items();
    const std::vector<std::shared_ptr<DisplayObject>>& items() const { return _items->children(); }

    void set_layout(const Layout& layout) { change(_layout, layout); }
    /// A bar stays along each side that overflows, unless this is turned off.
    void set_bars_shown(bool shown) { change(_barsShown, shown); }
    /// Draws a panel behind the items and keeps them `padding` away from its edges.
    void set_panel(double padding);
    /// The part of the container in which the items show.
    Rect view() const { return local_bounds().inflated(-_padding, -_padding); }

    Vec2 scroll() const { return _scroll; }
    /// Where a scroll under way will end; else the scroll position.
    Vec2 scroll_destination() const { return _glide.running() ? _destination : _scroll; }
    Vec2 max_scroll();
    /// Stops at the ends. Immediate without a duration, and off the stage.
    void scroll_to(Vec2 position, double seconds = 0);

    bool dragging() const override { return _drag && _drag->captured; }

protected:
    void validate() override;

private:
    struct Drag {
        int touchId = 0;
        Vec2 start = {};
        Vec2 startScroll = {};
        bool captured = false;
        double lastMove = 0;
        /// Scroll units for each millisecond.
        Vec2 speed = {};
    };

    Vec2 within_limits(Vec2 position) const;
    void move_to(Vec2 position);
    void show_scroll();
    void on_touch(const TouchEvent& event);
    void follow(const Touch& touch);
    bool dragged_inside(const Touch& touch) const;
    void release();
    void on_wheel(const WheelEvent& event);

    Layout _layout;
    double _padding = 0;
    bool _barsShown = true;
    std::shared_ptr<SkinShape> _panel;
    std::shared_ptr<Container> _window;
    std::shared_ptr<Container> _items;
    std::shared_ptr<ScrollBar> _horizontalBar;
    std::shared_ptr<ScrollBar> _verticalBar;
    Vec2 _scroll;
    Vec2 _maxScroll;
    Vec2 _destination;
    Tween _glide;
    std::optional<Drag> _drag;
};

} // namespace platform
