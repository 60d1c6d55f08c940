#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

#include <string_view>
#include <vector>

namespace platform {

class Renderer;
struct DrawState;

struct TextStyle {
    double size = 0;
    bool bold = false;
    double wrapWidth = 0;
    /// How shorter lines sit against the longest: 0 left, 0.5 centred, 1 right.
    double alignment = 0;
};

/// Where the letters of a text go, counted from the top-left corner of its lines.
struct TextLayout {
    struct PlacedGlyph {
        const Font::Glyph* glyph;
        /// On the baseline.
        Vec2 pen;
    };

    /// Blanks left out.
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    double fontSize = 0;
    bool bold = false;
};

TextLayout lay_out_text(Font& font, std::u32string_view text, const TextStyle& style);

/// While `zooming`, letters are scaled from a few standard sizes instead of being painted anew at every frame.
void draw_text(Renderer& renderer, Font& font, const TextLayout& layout, Rgb color, const DrawState& state,
               bool zooming);

} // namespace platform
