/*
 * Steps an image through its textures by the seconds that reach advance, carrying what is left of
 * a step over to the next frame. Playing only sets flags and enrols the clip with the animator;
 * the textures change in show.
 */
#include "platform/display/FrameClip.h"

#include "platform/core/Numbers.h"
#include "platform/display/Animator.h"

namespace platform {

FrameClip::FrameClip(Animator& animator, std::vector<Texture> frames, double framesPerSecond)
    : _animator(animator), _frames(std::move(frames)), _frameDuration(1 / bounded(framesPerSecond, 0.001, 1000.0))
{
    show(0);
}

void FrameClip::play()
{
    if (_ended)
        set_frame(0);
    _playing = true;
    // Enrols only when the flag was clear, so that repeated calls do not enrol the clip twice.
    if (!std::exchange(_enrolled, true))
        _animator.enrol(*this);
}

void FrameClip::stop()
{
    pause();
    set_frame(0);
}

void FrameClip::set_frame(int frame)
{
    _timeInFrame = 0;
    _ended = false;
    show(frame);
}

void FrameClip::show(int frame)
{
    _frame = bounded(frame, 0, frame_count() - 1);
    if (!_frames.empty())
        set_texture(_frames[_frame]);
}

void FrameClip::advance(double seconds)
{
    _timeInFrame += seconds;
    // One long step may pass several frames: at 0.1 s a frame, 0.25 s moves on two and keeps 0.05
    // s. The flag is tested each round because a listener may pause the clip.
    while (_playing && _timeInFrame + Animator::TIME_TOLERANCE >= _frameDuration) {
        _timeInFrame -= _frameDuration;
        if (_frame + 1 < frame_count()) {
            show(_frame + 1);
            continue;
        }
        if (_loops) {
            show(0);
        } else {
            // Settled before the event goes out, so that a listener that calls play starts again
            // from frame 0.
            _playing = false;
            _ended = true;
        }
        emit(ClipEvent::COMPLETE);
    }
}

} // namespace platform
