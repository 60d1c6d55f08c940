#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Easing.h"

#include <functional>
#include <memory>

namespace platform {

class DisplayObject;

/// A handle on an animation started by `Animator::tween`:
///
///     animator.tween(*window, 0.5, Easing::OUT_BACK).move_to(x, y).scale_to(1).on_complete([this] { ... });
///
/// The animation runs whether the handle is kept or not, and ends silently when its target dies. Keep the handle to
/// stop or question it; to retarget, stop it and assign a new one. A default-made handle is stopped at progress 0.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int FOREVER = 0;

    Tween() = default;

    // What to animate. These need a display object as the target, and start from the values that it has when the delay
    // is over.
    Tween& move_to(double x, double y) { return x_to(x).y_to(y); }
    Tween& move_to(Vec2 position) { return move_to(position.x, position.y); }
    Tween& x_to(double x);
    Tween& y_to(double y);
    Tween& scale_to(double scale) { return scale_to(scale, scale); }
    Tween& scale_to(double x, double y);
    Tween& rotate_to(double rotation);
    Tween& fade_to(double alpha);
    /// Any other number, on any target.
    Tween& animate(double from, double to, std::function<void(double)> apply);

    // How.
    Tween& delay(double seconds);
    /// Runs that many times in all, or `FOREVER`.
    Tween& repeat(int count);
    /// Every second run goes backwards.
    Tween& yoyo();
    /// Rounds the animated values to whole numbers.
    Tween& rounded();
    /// Also ends silently when `owner` dies: for callbacks that use something other than the target.
    Tween& owned_by(const Object& owner);
    /// After every step, the last included.
    Tween& on_update(Callback callback);
    /// After the last step; never after `stop`.
    Tween& on_complete(Callback callback);

    /// Ends it where it stands.
    void stop();
    void pause();
    void resume();

    /// Neither finished nor stopped; a paused or delayed tween is running.
    bool running() const;
    /// Held by `pause`: it takes no step, so it needs no frames.
    bool paused() const;
    /// The eased fraction of the current run: 0 before the first step, 1 once finished.
    double progress() const;
    /// Where the target will stand in the end. For a tween that is running.
    Vec2 destination() const;

private:
    friend class Animator;
    struct State;

    Tween(const Object& target, DisplayObject* displayed, double seconds, Easing easing);

    Tween& change(int property, double end);
    void advance(double seconds);
    bool targets(const Object& target) const;
    void release_callbacks();

    std::shared_ptr<State> _state;
};

} // namespace platform
