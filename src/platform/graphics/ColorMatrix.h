#pragma once

#include "platform/graphics/Color.h"

#include <array>

namespace platform {

/// A filter that computes each colour channel as a weighted sum of red, green and blue. Opacity is left alone.
struct ColorMatrix {
    /// Row by row: the weights of the new red, then of the new green, then of the new blue.
    std::array<float, 9> weights{1, 0, 0, 0, 1, 0, 0, 0, 1};

    /// Removes all colour and keeps the brightness.
    static ColorMatrix greyscale();
    /// Moves each pixel towards `color` at the pixel's own brightness, by `amount` from 0 to 1.
    static ColorMatrix tint(Rgb color, double amount);

    /// The filter that applies `inner` first, then this one.
    ColorMatrix operator*(const ColorMatrix& inner) const;
    bool operator==(const ColorMatrix&) const = default;
};

} // namespace platform
