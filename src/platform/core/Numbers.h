#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

/// Cuts a real to an int32, toward zero. NaN and the infinities give 0; anything else out of range saturates.
inline std::int32_t to_int(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (value > Limits::min() && value < Limits::max())
        return static_cast<std::int32_t>(value);
    if (!std::isfinite(value))
        return 0;
    return value < 0 ? Limits::min() : Limits::max();
}

/// The nearest whole number, halves going up: 2.5 gives 3, -2.5 gives -2.
inline std::int32_t round_int(double value)
{
    return to_int(std::floor(value + 0.5));
}

/// max(low, min(value, high)). Unlike `std::clamp` it accepts `low` above `high`, and `low` then wins.
template <class T>
constexpr T bounded(T value, T low, T high)
{
    const T capped = value < high ? value : high;
    return capped > low ? capped : low;
}

/// A number as a person writes it: no exponent, no trailing zeros, no rounding noise ("19.2", "3").
std::string format_number(double value, int maxDecimals = 6);

} // namespace platform
