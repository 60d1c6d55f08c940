#pragma once

#include <cstdint>

namespace platform {

/// An opaque colour, 0xRRGGBB.
using Rgb = std::uint32_t;

/// A colour with its opacity in the top byte, 0xAARRGGBB.
using Argb = std::uint32_t;

inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;

constexpr int alpha_of(Argb color)
{
    return static_cast<int>(color >> 24);
}
constexpr int red_of(Rgb color)
{
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int green_of(Rgb color)
{
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int blue_of(Rgb color)
{
    return static_cast<int>(color & 0xFF);
}

constexpr Argb with_alpha(Rgb color, int alpha)
{
    return static_cast<Argb>(alpha) << 24 | (color & WHITE);
}
constexpr Argb opaque(Rgb color)
{
    return with_alpha(color, 0xFF);
}

/// Between 0xAARRGGBB and the graphics device's order of bytes, either way.
constexpr std::uint32_t swap_red_and_blue(std::uint32_t pixel)
{
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

/// All four channels of a pixel times `factor` / 255, rounded, two channels at a time.
constexpr std::uint32_t faded(std::uint32_t pixel, std::uint32_t factor)
{
    constexpr std::uint32_t EVEN_CHANNELS = 0x00FF00FF;
    const auto fade = [factor](std::uint32_t pair) {
        pair = pair * factor + 0x00800080;
        return (pair + (pair >> 8 & EVEN_CHANNELS)) >> 8 & EVEN_CHANNELS;
    };
    return fade(pixel & EVEN_CHANNELS) | fade(pixel >> 8 & EVEN_CHANNELS) << 8;
}

/// Factors for the red, green and blue of a picture. They may exceed 1: the results stop at full intensity.
struct ColorFactors {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const ColorFactors&) const = default;
};

} // namespace platform
