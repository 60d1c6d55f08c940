/*
 * Turns a tween's time into progress: the ends are settled first, then the chosen curve is
 * evaluated, the OUT forms being the IN forms run backwards and subtracted from 1.
 */
#include "platform/display/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

double cube(double t)
{
    return t * t * t;
}

double back(double t)
{
    // Negative until t passes 1.70158 / 2.70158, about 0.63, and 1 at t = 1.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

} // namespace

double ease(Easing easing, double time)
{
    if (time <= 0)
        return 0;
    // Needed for an exact end: at 1 the elastic formula alone would give about 1.0005.
    if (time >= 1)
        return 1;
    switch (easing) {
    case Easing::LINEAR:
        break;
    case Easing::IN:
        return cube(time);
    case Easing::OUT:
        return 1 - cube(1 - time);
    case Easing::IN_OUT:
        // Two half-size cubics that meet at 0.5: time 0.25 gives 0.0625 and 0.75 gives 0.9375.
        return time < 0.5 ? cube(2 * time) / 2 : 1 - cube(2 - 2 * time) / 2;
    case Easing::IN_BACK:
        return back(time);
    case Easing::OUT_BACK:
        return 1 - back(1 - time);
    case Easing::OUT_ELASTIC:
        return std::exp2(-10 * time) * std::sin((time - ELASTIC_PERIOD / 4) * 2 * std::numbers::pi / ELASTIC_PERIOD) +
               1;
    }
    return time;
}

} // namespace platform
