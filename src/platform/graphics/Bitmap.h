#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Geometry.h"
#include "platform/core/Result.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Transform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Drawing;

/// Where and how one bitmap is drawn into another.
struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
    /// False takes the nearest pixel instead of blending neighbours.
    bool smooth = true;
    ColorFactors color = {};
};

/// A picture in main memory, to be read, composed, encoded or made into a `Texture`. A plain value: copying it copies
/// the pixels. Whatever is drawn or written outside it is cut off.
class Bitmap {
public:
    /// Longest side of a bitmap. Files that claim more, or more pixels than `MAX_PIXELS`, are refused undecoded.
    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_PIXELS = 32 * 1024 * 1024;

    Bitmap() = default;
    /// Transparent unless filled: `Bitmap(64, 64, opaque(WHITE))`. Sizes are kept within 0 and `MAX_SIDE`.
    Bitmap(int width, int height, Argb fill = 0);

    /// Reads the content of a PNG, JPEG or SVG file. A vector picture is drawn at its own size.
    static Result<Bitmap> decode(ByteSpan file) { return decode_bounded(file, MAX_SIDE); }
    /// The same, refusing undecoded a file that claims a side longer than `largestSide`.
    static Result<Bitmap> decode_bounded(ByteSpan file, int largestSide);
    /// The size that a PNG or JPEG file claims in its first bytes, without decoding it.
    static std::optional<Vec2> claimed_size(ByteSpan start);
    /// Draws an SVG document at `scale` times its own size.
    static Result<Bitmap> from_svg(std::string_view document, double scale = 1);
    Result<Bytes> encode_png() const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    bool is_opaque() const;

    /// Outside the picture everything reads as transparent black.
    Argb pixel(int x, int y) const;
    Rgb rgb(int x, int y) const { return pixel(x, y) & WHITE; }
    void set_pixel(int x, int y, Argb color);

    /// Blends `source` over this picture. Whole positions at scale 1 take a fast path, colour factors included.
    void draw(const Bitmap& source, const Placement& placement = {});
    void draw(const Drawing& drawing, const Transform& transform = {});
    void multiply(const ColorFactors& factors);
    /// Lays a halo `radius` pixels wide beneath what is painted. The picture keeps its size: leave a margin.
    void add_glow(Rgb color, int radius, double strength = 1);

    /// The part of `area` that lies outside this picture is transparent.
    Bitmap copy(const Rect& area) const;
    /// A copy `scale` times as large, its size cut to whole pixels.
    Bitmap scaled(double scale, bool smooth = true) const;

    /// The storage: rows from the top, 0xAARRGGBB with the colour already multiplied by the opacity.
    std::span<const std::uint32_t> premultiplied() const { return _pixels; }
    std::span<std::uint32_t> premultiplied() { return _pixels; }

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
    void blend(const Bitmap& source, int x, int y, const ColorFactors& factors);
    void draw_resampled(const Bitmap& source, const Placement& placement);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

} // namespace platform
