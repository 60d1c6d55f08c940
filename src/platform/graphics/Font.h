#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"
#include "platform/graphics/Drawing.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

/// One typeface: the outlines and measures of its letters, and the pictures painted of them so far. Measures are in
/// ems, that is for a font size of 1, so that a layout is the same at every scale.
class Font {
public:
    /// Letters are painted at this many horizontal offsets within a pixel, which keeps small text evenly spaced.
    static constexpr int PHASES = 3;

    struct Glyph {
        unsigned index = 0;
        double advance = 0;
        Path outline;
    };

    struct Picture {
        Texture texture;
        /// From the pen, on the baseline, to the picture's corner, in pixels.
        Vec2 offset;
    };

    static Result<std::shared_ptr<Font>> load(Bytes file, const FontStyle& style);
    ~Font();

    double ascent() const { return _ascent; }
    double line_height() const { return _lineHeight; }
    /// Lives as long as the font. A character that the face lacks gives its placeholder.
    const Glyph& glyph(char32_t character);
    double kerning(const Glyph& left, const Glyph& right) const;
    /// What an outline or boldness adds to every advance.
    double extra_spacing(bool bold) const;

    /// White, to be tinted when drawn. Valid until the next call.
    const Picture& picture(const Glyph& glyph, double pixelSize, int phase, bool bold);

private:
    struct Face;

    Font(std::unique_ptr<Face> face, const FontStyle& style);

    Picture paint(const Glyph& glyph, double pixelSize, int phase, bool bold) const;

    std::unique_ptr<Face> _face;
    FontStyle _style;
    double _ascent = 0;
    double _lineHeight;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, Picture> _pictures;
    /// The pictures of the generation before. Those not asked for again by the end of this one are dropped.
    std::unordered_map<std::uint64_t, Picture> _olderPictures;
    double _picturePixels = 0;
};

} // namespace platform
