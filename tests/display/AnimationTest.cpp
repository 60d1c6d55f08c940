/*
 * Checks easing curves, tweens and frame clips by running the stage a counted number of frames and
 * comparing positions, scales and completion counts. Sixty frames make one second, so step(30) is
 * half a second. The fixture's quad is the usual target, and its completion counter is shared by
 * tween callbacks and clip listeners.
 */
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Animation : testing::Test, support::TestStage {
    Animator& animator = stage.animator();
    std::shared_ptr<Quad> quad = stage.add<Quad>(1, 1);
    int completions = 0;

    /// Six frames of a tenth of a second each.
    std::shared_ptr<FrameClip> add_clip()
    {
        const auto clip = stage.add<FrameClip>(animator, std::vector<Texture>(6), 10);
        clip->on(ClipEvent::COMPLETE, stage, [this] { ++completions; });
        return clip;
    }
};

} // namespace

TEST(Easing, CurvesPassThroughTheirKnownPoints)
{
    const std::pair<Easing, double> atOneQuarter[] = {
        {Easing::LINEAR, 0.25},     {Easing::IN, 0.015625},      {Easing::OUT, 0.578125},      {Easing::IN_OUT, 0.0625},
        {Easing::IN_BACK, -0.0641}, {Easing::OUT_BACK, 0.81741}, {Easing::OUT_ELASTIC, 0.9116}};
    for (const auto& [easing, expected] : atOneQuarter) {
        EXPECT_NEAR(ease(easing, 0.25), expected, 1e-4);
        EXPECT_NEAR(ease(easing, 0.9999), 1, 1e-3);
    }
}

TEST_F(Animation, TweenWaitsOutItsDelayThenStartsFromWhereTheTargetIs)
{
    const Tween tween =
        animator.tween(*quad, 1, Easing::OUT).delay(0.5).move_to(110, 3).fade_to(0).rounded().on_complete([&] {
            ++completions;
        });
    step(20);
    // Moved during the delay, the quad starts from 10, not 0. After 60 frames the tween is
    // halfway, eased to 0.875: 10 + 100 * 0.875 = 97.5, give or take the rounding. In the same way
    // y is 2.625, rounded to 3.
    quad->set_x(10);
    step(40);
    EXPECT_NEAR(tween.progress(), 0.875, 1e-6);
    EXPECT_NEAR(quad->x(), 97.5, 0.5);
    EXPECT_EQ(quad->y(), 3);
    EXPECT_EQ(tween.destination(), (Vec2{110, 3}));

    step(30);
    EXPECT_EQ(quad->x(), 110);
    EXPECT_FALSE(tween.running());
    step(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, YoyoComesBackAndPauseHoldsItsPlace)
{
    // The way back counts as the second of the two runs. 45 frames are one run of 30 and half the
    // return, which gives scale 2, and the remaining 15 end it at 1.
    Tween pulse = animator.tween(*quad, 0.5).scale_to(3).repeat(2).yoyo();
    step(45);
    pulse.pause();
    EXPECT_FALSE(animator.busy()) << "a paused tween needs no frames";
    step(100);
    EXPECT_NEAR(quad->scale_y(), 2, 1e-6);
    pulse.resume();
    EXPECT_TRUE(animator.busy());
    step(15);
    EXPECT_EQ(quad->scale_x(), 1);
    EXPECT_FALSE(pulse.running());

    animator.tween(*quad, 0.5).x_to(30).repeat(Tween::FOREVER);
    // 610 frames are 20 whole runs of 30 and 10 more. Without yoyo each run starts again from 0,
    // so x is a third of 30.
    step(610);
    EXPECT_NEAR(quad->x(), 10, 1e-3);
    animator.stop_tweens(*quad);
    step(5);
    EXPECT_NEAR(quad->x(), 10, 1e-3);
}

TEST_F(Animation, TweensEndSilentlyWithTheirTargetOrOwner)
{
    auto other = std::make_unique<Object>();
    // The first tween loses its target and the second its owner, while the second's own target
    // lives on. Neither may report completion.
    animator.tween(*other, 1).animate(0, 1, [&](double) { ++completions; });
    animator.tween(*quad, 1).x_to(9).owned_by(*other).on_complete([&] { ++completions; });
    other.reset();
    step(90);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(quad->x(), 0);
}

TEST_F(Animation, ACompletionMayStartAnotherTweenAndDropItsTarget)
{
    const std::weak_ptr<Quad> watched = quad;
    Tween tween;
    // The callback replaces the handle of the very tween that is calling it. The quad then lives
    // through the callbacks' copies and its parent, and goes once the second tween drops them.
    tween = animator.tween(*quad, 0).x_to(5).on_complete([&, held = quad] {
        tween = animator.tween(*held, 0.1).y_to(7).on_complete([held] { held->remove_from_parent(); });
    });
    step();
    EXPECT_EQ(std::exchange(quad, nullptr)->position(), (Vec2{5, 0}));
    step(7);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Animation, ClipLoopsUntilStoppedFromItsOwnNotice)
{
    const auto clip = add_clip();
    // This listener was added after the counting one and sees the new count, so the clip stops at
    // the end of its second round.
    clip->on(ClipEvent::COMPLETE, stage, [&] {
        if (completions == 2)
            clip->stop();
    });
    step(30);
    EXPECT_EQ(clip->frame(), 0);

    clip->play();
    clip->pause();
    clip->play();
    // One round is 6 * 6 = 36 frames, and 18 more reach frame 3. Calling play() twice must not
    // double the speed.
    step(36 + 18);
    EXPECT_EQ(clip->frame(), 3);
    step(100);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(clip->frame(), 0);
}

TEST_F(Animation, ClipThatDoesNotLoopRestsOnItsLastFrameAndCanBeReplayed)
{
    const auto clip = add_clip();
    clip->set_loop(false);
    for (const int run : {1, 2}) {
        clip->play();
        step(35);
        EXPECT_EQ(completions, run - 1);
        step(20);
        EXPECT_EQ(completions, run);
        EXPECT_EQ(clip->frame(), 5);
    }
}
