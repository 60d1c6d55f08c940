/*
 * Composes pictures in premultiplied pixels, where no colour channel may exceed the alpha. Colours
 * come in through `premultiply`, and `pixel` undoes it on the way out. Drawing a bitmap takes one
 * of two ways, `blend` for whole positions at scale 1 and the rasterizer for the rest; `copy` and
 * `scaled` draw into a fresh transparent bitmap. Code that writes through `premultiplied()` must
 * keep the same rule, since `over` adds whole pixels at once.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint32_t premultiply(Argb color)
{
    return faded(opaque(color), color >> 24);
}

// Red at alpha 128, 0x80800000, over opaque blue, 0xFF0000FF, leaves 127/255 of the blue:
// 0xFF80007F.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom)
{
    return top + faded(bottom, 0xFF - (top >> 24));
}

/// Colour factors in fixed point, applied to premultiplied pixels.
class Multiplier {
public:
    explicit Multiplier(const ColorFactors& factors)
        : _red(fixed(factors.red)), _green(fixed(factors.green)), _blue(fixed(factors.blue))
    {
    }

    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t alpha = pixel >> 24;
        const auto channel = [&](int shift, std::uint32_t factor) {
            // Held to the alpha, or a brightened channel could carry into its neighbour in `over`.
            // With factor 2 and alpha 255, 200 becomes 400 and is cut to 255.
            return std::min((pixel >> shift & 0xFF) * factor >> FRACTION_BITS, alpha) << shift;
        };
        return alpha << 24 | channel(16, _red) | channel(8, _green) | channel(0, _blue);
    }

private:
    static constexpr int FRACTION_BITS = 16;

    // The bound of 255 keeps the product with a channel within 32 bits: 255 * 255 * 65536 is just
    // below 2^32.
    static std::uint32_t fixed(double factor) { return to_int(std::clamp(factor, 0.0, 255.0) * (1 << FRACTION_BITS)); }

    std::uint32_t _red;
    std::uint32_t _green;
    std::uint32_t _blue;
};

/// Box-blurs each row of `values` and returns the result transposed, so that a second call blurs the columns.
std::vector<float> blur_and_transpose(const std::vector<float>& values, int width, int height, int radius)
{
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.F; };
        float sum = 0;
        // The sum slides along a window of 2 * radius + 1 values and starts left of the row, so
        // that it is complete at x = 0. With radius 1, the row 0 0 9 0 0 becomes 0 3 3 3 0.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

} // namespace

Bitmap::Bitmap(int width, int height, Argb fill)
    : _width(std::clamp(width, 0, MAX_SIDE)), _height(std::clamp(height, 0, MAX_SIDE)),
      _pixels(static_cast<std::size_t>(_width) * _height, premultiply(fill))
{
}

bool Bitmap::is_opaque() const
{
    return std::ranges::all_of(_pixels, [](std::uint32_t pixel) { return alpha_of(pixel) == 0xFF; });
}

Argb Bitmap::pixel(int x, int y) const
{
    if (!contains(x, y))
        return 0;
    const std::uint32_t stored = _pixels[index(x, y)];
    const int alpha = alpha_of(stored);
    if (alpha == 0 || alpha == 0xFF)
        return stored;
    // Rounds to the nearest value: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
    const auto restored = [alpha](int channel) { return static_cast<Rgb>((channel * 0xFF + alpha / 2) / alpha); };
    return with_alpha(restored(red_of(stored)) << 16 | restored(green_of(stored)) << 8 | restored(blue_of(stored)),
                      alpha);
}

void Bitmap::set_pixel(int x, int y, Argb color)
{
    if (contains(x, y))
        _pixels[index(x, y)] = premultiply(color);
}

void Bitmap::draw(const Bitmap& source, const Placement& placement)
{
    const int x = to_int(placement.x);
    const int y = to_int(placement.y);
    if (placement.scale == 1 && placement.x == x && placement.y == y)
        blend(source, x, y, placement.color);
    else
        draw_resampled(source, placement);
}

void Bitmap::draw(const Drawing& drawing, const Transform& transform)
{
    rasterize(*this, drawing, transform);
}

void Bitmap::blend(const Bitmap& source, int x, int y, const ColorFactors& factors)
{
    // Leaving early also keeps the sums below from overflowing when the position is far outside.
    if (x >= _width || y >= _height)
        return;
    const int left = std::max(x, 0);
    // At x = -3, a source 10 wide on a wide picture gives left 0 and count 7, read from the
    // source's column 3.
    const int count = std::min(x + source._width, _width) - left;
    const int bottom = std::min(y + source._height, _height);
    if (count <= 0)
        return;

    const Multiplier multiplied(factors);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        const std::uint32_t* from = &source._pixels[source.index(left - x, row - y)];
        std::uint32_t* to = &_pixels[index(left, row)];
        for (int i = 0; i < count; ++i) {
            if (from[i] != 0)
                to[i] = over(multiplied(from[i]), to[i]);
        }
    }
}

void Bitmap::draw_resampled(const Bitmap& source, const Placement& placement)
{
    const Transform transform{placement.scale, 0, 0, placement.scale, placement.x, placement.y};
    if (placement.color == ColorFactors{}) {
        rasterize(*this, source, transform, placement.smooth);
        return;
    }
    // Only a tint costs a copy of the pixels, since `multiply` works in place and `source` must
    // not change.
    Bitmap tinted = source;
    tinted.multiply(placement.color);
    rasterize(*this, tinted, transform, placement.smooth);
}

void Bitmap::multiply(const ColorFactors& factors)
{
    std::ranges::transform(_pixels, _pixels.begin(), Multiplier(factors));
}

void Bitmap::add_glow(Rgb color, int radius, double strength)
{
    // The halo starts as the picture's alpha. The two reaches below add up to `radius`, 5 being
    // split into 2 and 3. Each inner call returns the halo on its side, so the outer one gets
    // width and height swapped.
    std::vector<float> halo(_pixels.size());
    std::ranges::transform(_pixels, halo.begin(), alpha_of);
    // Two box blurs of half the radius make a smooth slope.
    for (const int reach : {radius / 2, radius - radius / 2})
        halo = blur_and_transpose(blur_and_transpose(halo, _width, _height, reach), _height, _width, reach);

    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const int alpha = std::clamp(to_int(halo[i] * strength), 0, 0xFF);
        _pixels[i] = over(_pixels[i], premultiply(with_alpha(color, alpha)));
    }
}

Bitmap Bitmap::copy(const Rect& area) const
{
    Bitmap result(to_int(area.width), to_int(area.height));
    // Nothing lies beneath, so blending leaves the pixels as they are. An area at x = 10 puts this
    // picture at -10.
    result.blend(*this, to_int(-area.x), to_int(-area.y), {});
    return result;
}

Bitmap Bitmap::scaled(double scale, bool smooth) const
{
    // A scale computed as wanted / height must give back the wanted height, whatever the rounding error.
    constexpr double SLACK = 1e-6;
    // For example, 49 * (1.0 / 49) comes out just below 1 and would be cut to 0. A side beyond
    // `MAX_SIDE` is clamped, which crops the drawing and does not shrink it.
    Bitmap result(to_int(_width * scale + SLACK), to_int(_height * scale + SLACK));
    result.draw(*this, {.scale = scale, .smooth = smooth});
    return result;
}

} // namespace platform
