#pragma once

#include "platform/graphics/Color.h"

#include <string>

namespace platform {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

/// How a text looks: `{.font = "title", .size = 32, .hAlign = HAlign::LEFT}`.
struct TextFormat {
    /// A name registered in `Fonts`.
    std::string font = {};
    double size = 12;
    Rgb color = WHITE;
    bool bold = false;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    /// False breaks lines only where the text does.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
