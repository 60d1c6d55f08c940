#pragma once

#include "platform/core/Geometry.h"
#include "platform/graphics/TextFormat.h"

#include <string>

namespace platform {

class Drawing;
class Fonts;

/// The parts that a theme draws.
enum class Skin {
    BUTTON,
    /// The button that a screen is about: play, confirm.
    MAIN_BUTTON,
    DANGER_BUTTON,
    BACK_BUTTON,
    MINUS_BUTTON,
    PLUS_BUTTON,
    PICKER,
    CHECK_BOX,
    RADIO,
    SWITCH,
    TAB,
    ROW,
    /// A row that leads to another screen.
    LINK_ROW,
    /// A row of a picker's list.
    OPTION,
    FIELD,
    TRACK,
    KNOB,
    SCROLL_TRACK,
    SCROLL_THUMB,
    PANEL,
    HEADER,
    BACKDROP,
};

struct SkinState {
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
    bool disabled = false;

    bool operator==(const SkinState&) const = default;
};

/// The look of the controls: dark wood and brass. Skins are vector drawings, made for the size asked.
class Theme {
public:
    static constexpr double CONTROL_HEIGHT = 60;
    static constexpr double ROW_HEIGHT = 88;
    static constexpr double HEADER_HEIGHT = 72;
    static constexpr double TEXT_SIZE = 28;

    static constexpr Rgb TEXT = 0xFFF6DC;
    static constexpr Rgb DIM_TEXT = 0xC4A06A;
    static constexpr Rgb TITLE = 0xF2C14E;

    /// The room that a skin keeps on each side of its label, and how that label looks.
    struct Lettering {
        double left = 0;
        double right = 0;
        TextFormat format;
    };

    /// `font` need not be registered before the first text is shown.
    Theme(const Fonts& fonts, std::string font) : _fonts(fonts), _font(std::move(font)) {}

    const Fonts& fonts() const { return _fonts; }
    /// One line of ordinary text.
    TextFormat text_format(double size = TEXT_SIZE, HAlign align = HAlign::LEFT) const;
    Lettering lettering(Skin skin, const SkinState& state) const;
    Drawing draw(Skin skin, const SkinState& state, Vec2 size) const;

private:
    const Fonts& _fonts;
    std::string _font;
};

} // namespace platform
