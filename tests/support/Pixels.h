/*
 * Compares packed colours channel by channel and measures how far the painting in a bitmap
 * extends, visiting its pixels one by one.
 */
#pragma once

#include "platform/graphics/Bitmap.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace support {

/// `EXPECT_TRUE(looks(picture.rgb(3, 4), 0x808080))`: every channel, opacity included, within `tolerance`.
inline testing::AssertionResult looks(platform::Argb actual, platform::Argb expected, int tolerance = 2)
{
    // Each shift brings one byte down to the low 8 bits. With a tolerance of 2, a channel of 0x80
    // matches 0x82 but not 0x83.
    for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > tolerance)
            return testing::AssertionFailure() << fmt::format("{:#010x} where {:#010x} was expected", actual, expected);
    }
    return testing::AssertionSuccess();
}

/// The smallest rectangle that holds every pixel whose colour is not `background`.
inline platform::Rect painted_area(const platform::Bitmap& picture, platform::Rgb background = platform::BLACK)
{
    // Stays empty when no pixel differs from `background`; the comparison is exact, with no
    // tolerance.
    platform::Rect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // One unit wide and high, so a lone pixel at (3, 4) gives a 1 by 1 area.
            const platform::Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
            if (picture.rgb(x, y) != background)
                area = area.empty() ? pixel : area.united(pixel);
        }
    }
    return area;
}

} // namespace support
