/*
 * Steps the tweens, then the playing clips, by each frame's elapsed time, and afterwards drops
 * those that are done. Both lists may grow while callbacks run, so a pass covers just the entries
 * counted at its start, and removal waits until the end.
 */
#include "platform/display/Animator.h"

#include "platform/display/FrameClip.h"

#include <algorithm>
#include <utility>

namespace platform {

Animator::~Animator()
{
    // The list is emptied first, so that whatever the dying callbacks do to it cannot disturb this
    // walk.
    for (Tween& tween : std::exchange(_tweens, {})) {
        tween.stop();
        tween.release_callbacks();
    }
}

Tween Animator::tween(DisplayObject& target, double seconds, Easing easing)
{
    return _tweens.emplace_back(Tween(target, &target, seconds, easing));
}

Tween Animator::tween(const Object& target, double seconds, Easing easing)
{
    return _tweens.emplace_back(Tween(target, nullptr, seconds, easing));
}

void Animator::stop_tweens(const Object& target)
{
    for (Tween& tween : _tweens) {
        if (tween.targets(target))
            tween.stop();
    }
}

void Animator::enrol(FrameClip& clip)
{
    _clips.push_back({Watch(clip), &clip});
}

bool Animator::busy() const
{
    return !_clips.empty() || std::ranges::any_of(_tweens, [](const Tween& tween) { return !tween.paused(); });
}

void Animator::advance(const FrameEvent& frame)
{
    const double seconds = frame.elapsed / 1000;
    // By index and by copy: callbacks add to both lists.
    const std::size_t tweenCount = _tweens.size();
    const std::size_t clipCount = _clips.size();
    for (std::size_t i = 0; i < tweenCount; ++i)
        Tween(_tweens[i]).advance(seconds);
    for (std::size_t i = 0; i < clipCount; ++i) {
        // The watch is read before the pointer is used, since a clip may be destroyed while still
        // listed.
        if (FrameClip* clip = _clips[i].clip; _clips[i].alive && clip->playing()) {
            // The clip's own callbacks may drop its last owner, so it is held for the step.
            const auto held = clip->keep_alive();
            clip->advance(seconds);
        }
    }
    drop_finished();
}

void Animator::drop_finished()
{
    // What the callbacks hold may start or stop tweens as it dies, so they go once the list is in order.
    std::vector<Tween> finished;
    std::erase_if(_tweens, [&](const Tween& tween) {
        if (!tween.running())
            finished.push_back(tween);
        return !tween.running();
    });
    for (Tween& tween : finished)
        tween.release_callbacks();

    std::erase_if(_clips, [](const PlayingClip& entry) {
        // The mark follows the list: it turns false exactly when a living clip's entry goes.
        if (entry.alive)
            entry.clip->_enrolled = entry.clip->playing();
        return !entry.alive || !entry.clip->playing();
    });
}

} // namespace platform
