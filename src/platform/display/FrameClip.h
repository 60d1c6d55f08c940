#pragma once

#include "platform/display/Image.h"

#include <vector>

namespace platform {

class Animator;

struct ClipEvent {
    /// Raised each time the last frame has had its time, whether the clip then loops or rests.
    static constexpr EventType<ClipEvent> COMPLETE{"complete"};
};

/// An image that runs through a list of textures. It starts stopped on frame 0, and set to loop. While it plays it
/// follows the frame clock, displayed or not; while it does not, it costs nothing.
class FrameClip : public Image {
public:
    FrameClip(Animator& animator, std::vector<Texture> frames, double framesPerSecond = 12);

    /// From the current frame; from the first when it rests at its end.
    void play();
    void pause() { _playing = false; }
    /// Pauses and goes back to frame 0.
    void stop();
    bool playing() const { return _playing; }

    bool loops() const { return _loops; }
    /// A clip that does not loop rests on its last frame.
    void set_loop(bool loops) { _loops = loops; }

    int frame_count() const { return static_cast<int>(_frames.size()); }
    int frame() const { return _frame; }
    /// Kept within the clip.
    void set_frame(int frame);

private:
    friend class Animator;

    void advance(double seconds);
    void show(int frame);

    Animator& _animator;
    std::vector<Texture> _frames;
    double _frameDuration;
    double _timeInFrame = 0;
    int _frame = 0;
    bool _playing = false;
    bool _loops = true;
    bool _ended = false;
    bool _enrolled = false;
};

} // namespace platform
