/*
 * Builds colour filters as 3 by 3 weights and chains them by matrix product.
 */
#include "platform/graphics/ColorMatrix.h"

namespace platform {

namespace {

constexpr std::array<double, 3> LUMA{0.299, 0.587, 0.114};

} // namespace

ColorMatrix ColorMatrix::greyscale()
{
    // White at full amount makes all three rows equal to LUMA, so each channel becomes the
    // brightness.
    return tint(WHITE, 1);
}

ColorMatrix ColorMatrix::tint(Rgb color, double amount)
{
    const std::array<int, 3> channels{red_of(color), green_of(color), blue_of(color)};
    ColorMatrix result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double kept = row == column ? 1 - amount : 0;
            // With pure red at 0.5, red's own weight is 0.5 + 0.5 * 0.299 = 0.6495.
            result.weights[row * 3 + column] = static_cast<float>(kept + amount * channels[row] / 255 * LUMA[column]);
        }
    }
    return result;
}

ColorMatrix ColorMatrix::operator*(const ColorMatrix& inner) const
{
    // Starts from zeros, since the default is the identity and would be added to the sums.
    ColorMatrix result{.weights = {}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k)
                result.weights[row * 3 + column] += weights[row * 3 + k] * inner.weights[k * 3 + column];
        }
    }
    return result;
}

} // namespace platform
