#pragma once

#include "platform/core/EventLoop.h"
#include "platform/display/Tween.h"

#include <vector>

namespace platform {

class DisplayObject;
class FrameClip;

/// Moves tweens and frame clips on at each of the stage's frames, before the other frame listeners. Whatever is started
/// during a frame takes its first step at the next one.
class Animator : public Object {
public:
    /// Seconds: absorbs the rounding of summed frame times, so that an animation ends on the frame it is due.
    static constexpr double TIME_TOLERANCE = 1e-6;

    Animator() = default;
    ~Animator() override;

    /// While true, frames must follow one another: a clip plays, or a tween runs that is not paused.
    bool busy() const;

    /// Starts an animation of `target` that lasts `seconds`. Say what it changes on the handle.
    Tween tween(DisplayObject& target, double seconds, Easing easing = Easing::LINEAR);
    Tween tween(const Object& target, double seconds, Easing easing = Easing::LINEAR);

    void stop_tweens(const Object& target);

private:
    friend class FrameClip;
    friend class Stage;

    struct PlayingClip {
        Watch alive;
        FrameClip* clip;
    };

    void enrol(FrameClip& clip);
    void advance(const FrameEvent& frame);
    void drop_finished();

    std::vector<Tween> _tweens;
    std::vector<PlayingClip> _clips;
};

} // namespace platform
