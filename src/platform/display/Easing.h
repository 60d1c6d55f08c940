#pragma once

namespace platform {

/// How a tween's progress follows its time.
enum class Easing {
    LINEAR,
    /// The next three are cubic.
    IN,
    OUT,
    IN_OUT,
    /// Draws back before it leaves.
    IN_BACK,
    /// Overshoots and comes back.
    OUT_BACK,
    /// Swings around its end before it settles.
    OUT_ELASTIC,
};

/// The progress made at `time`, a fraction from 0 to 1. Exactly 0 and 1 at the ends.
double ease(Easing easing, double time);

} // namespace platform
