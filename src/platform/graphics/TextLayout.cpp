#include "platform/graphics/TextLayout.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Larger text is scaled up from this size.
constexpr double MAX_PIXEL_SIZE = 256;
/// Sizes at rest are rounded to this many steps to the doubling, an error of about a hundredth at most.
constexpr double FINE_STEPS = 32;
constexpr double COARSE_STEPS = 2;
/// From this size on, a third of a pixel no longer shows in the spacing.
constexpr double WHOLE_PIXEL_SIZE = 32;
/// French sets a blank before these, yet they must not begin a line.
constexpr std::u32string_view CLINGING_MARKS = U"!?:;»%";
/// Absorbs rounding, so that a text fits a box of its own measured width.
constexpr double WIDTH_TOLERANCE = 1e-6;

bool is_blank(char32_t character)
{
    return character == U' ' || character == U'\t';
}

/// Sets a text line after line.
class Typesetter {
public:
    Typesetter(Font& font, const TextStyle& style) : _font(font), _style(style) {}

    void add_paragraph(std::u32string_view text)
    {
        do {
            const std::u32string_view line = text.substr(0, fitting_length(text));
            add_line(line);
            text.remove_prefix(line.size());
            while (!text.empty() && is_blank(text.front()))
                text.remove_prefix(1);
        } while (!text.empty());
    }

    TextLayout finish()
    {
        std::size_t glyph = 0;
        for (const Line& line : _lines) {
            for (; glyph < line.endGlyph; ++glyph)
                _layout.glyphs[glyph].pen.x += (_layout.size.x - line.width) * _style.alignment;
        }
        _layout.fontSize = _style.size;
        _layout.bold = _style.bold;
        return std::move(_layout);
    }

private:
    struct Line {
        std::size_t endGlyph;
        double width;
    };

    /// Moves along a line, one character at a time.
    struct Pen {
        double x = 0;
        const Font::Glyph* last = nullptr;
    };

    /// Returns where the character begins.
    double step(Pen& pen, char32_t character)
    {
        const Font::Glyph& glyph = _font.glyph(is_blank(character) ? U' ' : character);
        const double spacing = _font.extra_spacing(_style.bold);
        const double start = pen.x + ((pen.last ? _font.kerning(*pen.last, glyph) : 0) + spacing / 2) * _style.size;
        pen = {start + (glyph.advance + spacing / 2) * _style.size, &glyph};
        return start;
    }

    /// The characters up to the last break that fits; the whole first word if none does.
    std::size_t fitting_length(std::u32string_view text)
    {
        Pen pen;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool clings = i + 1 < text.size() && CLINGING_MARKS.find(text[i + 1]) != std::u32string_view::npos;
            if (i > 0 && is_blank(text[i]) && !is_blank(text[i - 1]) && text[i - 1] != U'«' && !clings)
                lastBreak = i;
            step(pen, text[i]);
            if (lastBreak > 0 && pen.x > _style.wrapWidth + WIDTH_TOLERANCE)
                return lastBreak;
        }
        return text.size();
    }

    void add_line(std::u32string_view text)
    {
        const double baseline = _layout.size.y + _font.ascent() * _style.size;
        Pen pen;
        for (const char32_t character : text) {
            const double x = step(pen, character);
            if (!pen.last->outline.segments().empty())
                _layout.glyphs.push_back({pen.last, {x, baseline}});
        }
        _lines.push_back({_layout.glyphs.size(), pen.x});
        _layout.size = {std::max(_layout.size.x, pen.x), _layout.size.y + _font.line_height() * _style.size};
    }

    Font& _font;
    TextStyle _style;
    TextLayout _layout;
    std::vector<Line> _lines;
};

Rect picture_area(const Font::Picture& picture, Vec2 pen, double scale)
{
    const Vec2 corner = pen + picture.offset * scale;
    return {corner.x, corner.y, picture.texture.width() * scale, picture.texture.height() * scale};
}

/// Each pixel of a letter on one pixel of the frame.
void draw_on_pixels(Renderer& renderer, Font& font, const TextLayout& layout, Rgb color, const DrawState& state,
                    double pixelSize)
{
    const double size = std::exp2(std::round(std::log2(pixelSize) * FINE_STEPS) / FINE_STEPS);
    const double phases = size < WHOLE_PIXEL_SIZE ? Font::PHASES : 1;
    const Rect reach = state.clip.inflated(2 * size, 2 * size);
    DrawState inPixels = state;
    inPixels.transform = {};
    // The text as a whole starts on a pixel, so that its letters do not shimmer as it moves.
    Transform toPixels = state.transform;
    toPixels.tx = std::round(toPixels.tx);

    for (const auto& [glyph, pen] : layout.glyphs) {
        const Vec2 exact = toPixels.apply(pen);
        if (!reach.contains(exact))
            continue;
        const double steps = std::round(exact.x * phases);
        const Vec2 pixel{std::floor(steps / phases), std::round(exact.y)};
        const Font::Picture& picture = font.picture(*glyph, size, to_int(steps - pixel.x * phases), layout.bold);
        renderer.draw(picture.texture, picture_area(picture, pixel, 1), color, inPixels);
    }
}

void draw_scaled(Renderer& renderer, Font& font, const TextLayout& layout, Rgb color, const DrawState& state,
                 double pixelSize)
{
    const double size =
        std::min(std::exp2(std::ceil(std::log2(pixelSize) * COARSE_STEPS) / COARSE_STEPS), MAX_PIXEL_SIZE);
    for (const auto& [glyph, pen] : layout.glyphs) {
        const Font::Picture& picture = font.picture(*glyph, size, 0, layout.bold);
        renderer.draw(picture.texture, picture_area(picture, pen, layout.fontSize / size), color, state);
    }
}

} // namespace

TextLayout lay_out_text(Font& font, std::u32string_view text, const TextStyle& style)
{
    Typesetter typesetter(font, style);
    while (true) {
        const std::size_t end = text.find_first_of(U"\r\n");
        typesetter.add_paragraph(text.substr(0, end));
        if (end == std::u32string_view::npos)
            return typesetter.finish();
        text.remove_prefix(end + (text.substr(end).starts_with(U"\r\n") ? 2 : 1));
    }
}

void draw_text(Renderer& renderer, Font& font, const TextLayout& layout, Rgb color, const DrawState& state,
               bool zooming)
{
    const Transform& transform = state.transform;
    const double pixelSize = layout.fontSize * transform.magnification();
    if (!(pixelSize >= 1))
        return;
    const bool upright = transform.b == 0 && transform.a > 0 && std::abs(transform.d / transform.a - 1) < 0.01;
    if (upright && !zooming && pixelSize <= MAX_PIXEL_SIZE)
        draw_on_pixels(renderer, font, layout, color, state, pixelSize);
    else
        draw_scaled(renderer, font, layout, color, state, pixelSize);
}

} // namespace platform
