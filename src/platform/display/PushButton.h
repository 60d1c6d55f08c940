#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Texture.h"

#include <memory>
#include <optional>

namespace platform {

class Image;

struct PushEvent {
    /// A touch began and ended on the button. Bubbles.
    static constexpr EventType<PushEvent> TRIGGERED{"triggered"};

    DisplayObject* button = nullptr;
};

/// A picture that shrinks while pressed. Children added to it lie on top and keep their size; touches on them are the
/// button's. Override `pick` for a touch area other than the picture's rectangle.
class PushButton : public Container {
public:
    explicit PushButton(Texture texture);

    void set_texture(Texture texture);

    bool enabled() const { return _enabled; }
    /// A disabled button is dimmed and ignores presses, but still keeps touches from what lies beneath.
    void set_enabled(bool enabled);

    /// The picture at rest: a press does not change the button's size.
    Rect local_bounds() const override;

protected:
    DisplayObject* pick(Vec2 point) override;

private:
    void on_touch(const TouchEvent& event);
    void show_pressed(bool pressed);

    std::shared_ptr<Image> _face;
    std::optional<int> _touchId;
    bool _enabled = true;
};

} // namespace platform
