/*
 * Turns a skin, its state and a size into a vector drawing, and tells how the label on that skin
 * is set. `Theme::draw` lays the area at the origin and passes it to a helper for that kind of
 * part, which stacks fills and strokes from back to front, so the order of the calls decides what
 * stays visible. Several helpers measure from zero instead of the area's own corner and rely on
 * that origin. The margins from `Theme::lettering` leave room for the arrows, boxes and knobs
 * drawn here, so the two have to change together.
 */
#include "platform/controls/Theme.h"

#include "platform/core/Random.h"
#include "platform/graphics/Drawing.h"

#include <algorithm>

namespace platform {

namespace {

constexpr Rgb INK = 0x1E1410;
constexpr Rgb HOLLOW = 0x271C16;
constexpr Rgb BRASS = 0xC9973F;
constexpr Rgb BRIGHT_BRASS = 0xF2C14E;
constexpr Rgb DULL_BRASS = 0x7D5F33;
constexpr Rgb DISABLED_TEXT = 0x94836F;

constexpr double RADIUS = 10;
constexpr double MARK_SIZE = 36;

/// The two ends of a top-to-bottom gradient.
struct Material {
    Rgb top;
    Rgb bottom;
};

constexpr Material WOOD{0x8A5A36, 0x5C3822};
constexpr Material METAL{0xF8D470, 0xC08A32};
constexpr Material LACQUER{0xC2563C, 0x7E2F22};
constexpr Material PLANK{0x4D3A2E, 0x423127};
constexpr Material WORN{0x4A3D34, 0x3D322B};

Paint paint(Material material)
{
    return {material.top, 1, material.bottom};
}

// The corner radius shrinks with the inset, so nested outlines keep an even gap around the bends:
// radius 12 at inset 5.5 becomes 6.5. An inset beyond the radius gives square corners.
Path rounded(const Rect& area, double inset, double radius = RADIUS)
{
    return Path::rectangle(area.inflated(-inset, -inset), std::max(radius - inset, 0.0));
}

/// Faint wavy lines along `area`. The same area always gets the same grain.
void add_grain(Drawing& drawing, const Rect& area, int lines, double alpha)
{
    // `y` is part of the seed so that the backdrop's planks, equal in width, do not share one
    // pattern. Each line then draws three numbers in a fixed order; one more draw in between would
    // change the grain everywhere.
    Random random(static_cast<std::uint64_t>(area.y * 131 + area.width));
    for (int i = 0; i < lines; ++i) {
        const double length = area.width * (0.2 + 0.4 * random.next());
        // Each line starts in the middle of its own strip: 4 lines over a height of 40 lie at 5,
        // 15, 25 and 35. The start is picked from the width that the line leaves free, so that its
        // end stays inside the area.
        const Vec2 start{area.x + (area.width - length) * random.next(), area.y + area.height * (i + 0.5) / lines};
        const double sway = (random.next() - 0.5) * area.height / lines;
        Path line;
        line.move_to(start).curve_to(start + Vec2{length * 0.3, sway}, start + Vec2{length * 0.7, -sway},
                                     start + Vec2{length, 0});
        drawing.stroke(std::move(line), 1.5, {INK, alpha});
    }
}

/// Light under the mouse, shade under a press.
void add_feedback(Drawing& drawing, Path face, const SkinState& state)
{
    // A press wins over hovering, as both can be set at once.
    if (state.pressed)
        drawing.fill(std::move(face), {INK, 0.3});
    else if (state.hovered)
        drawing.fill(std::move(face), {0xFFE9B0, 0.12});
}

/// An arrowhead that points along `direction`.
void add_chevron(Drawing& drawing, Vec2 centre, Vec2 direction, const SkinState& state)
{
    // Swapping the components of `direction` gives a right angle only along an axis, so pass unit
    // vectors such as {1, 0}. Around the centre the points are then {-4.5, 9}, {4.5, 0} and {-4.5,
    // -9}.
    const Vec2 back = centre - direction * 4.5;
    const Vec2 side{direction.y * 9, direction.x * 9};
    drawing.stroke(Path::polyline({back + side, centre + direction * 4.5, back - side}), 4,
                   {state.disabled ? DISABLED_TEXT : BRIGHT_BRASS});
}

// Each fill covers the middle of the one before: the dark edge stays visible for 2 units, the rim
// for 2.5, a dark groove for 1, and the face begins at 5.5. The shadow is shifted down by 3 and so
// reaches below the area.
Drawing button(const Rect& area, Material material, const SkinState& state)
{
    Drawing drawing;
    drawing.fill(rounded({area.x, area.y + 3, area.width, area.height}, 0, RADIUS + 2), {BLACK, 0.3});
    drawing.fill(rounded(area, 0, RADIUS + 2), {INK});
    drawing.fill(rounded(area, 2, RADIUS + 2), state.disabled ? Paint{0x5E4E3E} : paint(METAL));
    drawing.fill(rounded(area, 4.5, RADIUS + 2), {INK, 0.6});
    drawing.fill(rounded(area, 5.5, RADIUS + 2), paint(state.disabled ? WORN : material));
    add_grain(drawing, area.inflated(-12, -10), 4, 0.1);
    drawing.stroke(Path::polyline({{13, 7.5}, {area.right() - 13, 7.5}}), 1.5, {WHITE, state.disabled ? 0.05 : 0.2});
    // Comes last to tint the grain and the highlight as well, and starts at 2 to leave the dark
    // edge alone.
    add_feedback(drawing, rounded(area, 2, RADIUS + 2), state);
    return drawing;
}

Drawing step_button(const Rect& area, bool plus, const SkinState& state)
{
    Drawing drawing = button(area, WOOD, state);
    const Paint sign{state.disabled ? DISABLED_TEXT : Theme::TEXT};
    const Vec2 centre = area.center();
    drawing.stroke(Path::polyline({centre - Vec2{10, 0}, centre + Vec2{10, 0}}), 4, sign);
    if (plus)
        drawing.stroke(Path::polyline({centre - Vec2{0, 10}, centre + Vec2{0, 10}}), 4, sign);
    return drawing;
}

/// A recess with a thin rim.
Drawing hollow(const Rect& area, const SkinState& state, double radius = RADIUS)
{
    const bool lit = state.selected || state.hovered || state.pressed;
    Drawing drawing;
    drawing.fill(rounded(area, 0, radius), {lit ? BRIGHT_BRASS : DULL_BRASS});
    drawing.fill(rounded(area, 2, radius), {INK, 1, HOLLOW});
    return drawing;
}

Drawing mark(const Rect& area, bool round, const SkinState& state)
{
    // Of the area only the height counts; the width beyond the box is left to the label. In a
    // height of 60 the box starts at 12.
    const Rect box{0, (area.height - MARK_SIZE) / 2, MARK_SIZE, MARK_SIZE};
    const Vec2 centre = box.center();
    // A radius of half the box turns the same recess into a circle.
    Drawing drawing = hollow(box, state, round ? MARK_SIZE / 2 : 7);
    if (state.selected && round)
        drawing.fill(Path::circle(centre, 10), paint(METAL));
    else if (state.selected)
        drawing.stroke(Path::polyline({centre + Vec2{-9, 0}, centre + Vec2{-3, 8}, centre + Vec2{9, -8}}), 4.5,
                       {BRIGHT_BRASS});
    return drawing;
}

void add_knob(Drawing& drawing, Vec2 centre, double radius, const SkinState& state)
{
    drawing.fill(Path::circle(centre, radius), {INK});
    drawing.fill(Path::circle(centre, radius - 2), paint(METAL));
    drawing.fill(Path::circle(centre, radius * 0.55), {METAL.bottom, 1, METAL.top});
    add_feedback(drawing, Path::circle(centre, radius - 2), state);
}

Drawing toggle_switch(const Rect& area, const SkinState& state)
{
    const double radius = area.height / 2;
    Drawing drawing = hollow(area, state, radius);
    if (state.selected)
        drawing.fill(rounded(area, 2, radius), {0x2B5F47, 1, 0x4C8A3E});
    // The knob's centre lies one radius from either end: in 152 by 60 it is at 30 when off and at
    // 122 when on. Its own radius of 25 leaves a gap of 5 to the edge.
    add_knob(drawing, {state.selected ? area.right() - radius : radius, radius}, radius - 5, state);
    return drawing;
}

/// A flat plank, framed in brass when it is the chosen one.
Drawing plate(const Rect& area, const SkinState& state)
{
    Drawing drawing;
    drawing.fill(rounded(area, 0), {state.selected ? BRIGHT_BRASS : INK});
    // The inset is the thickness of the frame left visible: 2.5 for a chosen plate, 1.5 for
    // others.
    drawing.fill(rounded(area, state.selected ? 2.5 : 1.5), paint(state.selected ? WOOD : PLANK));
    add_grain(drawing, area.inflated(-14, -10), 3, 0.12);
    add_feedback(drawing, rounded(area, 1.5), state);
    return drawing;
}

Drawing option(const Rect& area, const SkinState& state)
{
    // Unless it is selected, hovered or pressed, the drawing stays empty and what lies behind
    // shows through.
    Drawing drawing;
    if (state.selected)
        drawing.fill(rounded(area, 1, 7), paint(WOOD));
    add_feedback(drawing, rounded(area, 1, 7), state);
    return drawing;
}

Drawing panel(const Rect& area)
{
    Drawing drawing;
    drawing.fill(rounded(area, 0, 14), {INK});
    drawing.fill(rounded(area, 1.5, 14), {HOLLOW, 1, 0x2E221B});
    drawing.stroke(rounded(area, 6, 14), 1.5, {BRASS});
    return drawing;
}

Drawing header(const Rect& area)
{
    Drawing drawing;
    // The strips overlap, so the shadow fades in steps: three layers for the first 3 units below
    // the header, two up to 6, one up to 9. It lies outside the area.
    for (const double depth : {3, 6, 9})
        drawing.fill(Path::rectangle({0, area.bottom(), area.width, depth}), {BLACK, 0.12});
    drawing.fill(Path::rectangle(area), {0x6A4228, 1, 0x472C1B});
    add_grain(drawing, area.inflated(-2, -8), 7, 0.18);
    drawing.fill(Path::rectangle({0, area.bottom() - 5, area.width, 5}), {INK});
    // 3 units of metal on 5 of dark leave a dark line of 1 above and below.
    drawing.fill(Path::rectangle({0, area.bottom() - 4, area.width, 3}), paint(METAL));
    return drawing;
}

Drawing backdrop(const Rect& area)
{
    constexpr int PLANKS = 8;
    const double height = area.height / PLANKS;
    Drawing drawing;
    drawing.fill(Path::rectangle(area), {0x382A22, 1, 0x2B201A});
    for (int i = 0; i < PLANKS; ++i) {
        const Rect plank{0, i * height, area.width, height};
        if (i % 2 == 0)
            drawing.fill(Path::rectangle(plank), {0x8A5A36, 0.05});
        add_grain(drawing, plank.inflated(-2, -6), 6, 0.16);
        drawing.fill(Path::rectangle({0, plank.bottom() - 2, area.width, 2}), {INK, 0.5});
    }
    return drawing;
}

} // namespace

TextFormat Theme::text_format(double size, HAlign align) const
{
    return {.font = _font, .size = size, .color = TEXT, .hAlign = align, .wrap = false};
}

Theme::Lettering Theme::lettering(Skin skin, const SkinState& state) const
{
    Lettering lettering{20, 20, text_format(TEXT_SIZE, HAlign::CENTER)};
    switch (skin) {
    case Skin::MAIN_BUTTON:
        // Dark letters, since this face is bright metal.
        lettering.format.color = 0x33200F;
        lettering.format.bold = true;
        break;
    case Skin::BACK_BUTTON:
        // Clears the arrow, which spans 21.5 to 30.5.
        lettering.left = 38;
        break;
    case Skin::PICKER:
        lettering = {16, 42, text_format()};
        break;
    case Skin::CHECK_BOX:
    case Skin::RADIO:
        lettering = {MARK_SIZE + 10, 0, text_format()};
        break;
    // The label keeps clear of the knob, which sits right when on and left when off. In a width of
    // 152 the room for it is 20 to 92 when on and 60 to 132 when off.
    case Skin::SWITCH:
        (state.selected ? lettering.right : lettering.left) = CONTROL_HEIGHT;
        break;
    case Skin::ROW:
        lettering = {24, 24, text_format()};
        break;
    case Skin::LINK_ROW:
        lettering = {24, 64, text_format()};
        break;
    case Skin::OPTION:
    case Skin::FIELD:
        lettering = {14, 14, text_format()};
        break;
    default:
        break;
    }
    // Comes after the switch so that it also overrides the main button's own colour.
    if (state.disabled)
        lettering.format.color = DISABLED_TEXT;
    return lettering;
}

Drawing Theme::draw(Skin skin, const SkinState& state, Vec2 size) const
{
    const Rect area{0, 0, size.x, size.y};
    const double middle = size.y / 2;
    Drawing drawing;
    // There is no default, so a compiler can warn of a skin without a case; such a skin would come
    // out as an empty drawing.
    switch (skin) {
    case Skin::BUTTON:
        return button(area, WOOD, state);
    case Skin::MAIN_BUTTON:
        return button(area, METAL, state);
    case Skin::DANGER_BUTTON:
        return button(area, LACQUER, state);
    case Skin::BACK_BUTTON:
        drawing = button(area, WOOD, state);
        add_chevron(drawing, {26, middle}, {-1, 0}, state);
        break;
    case Skin::MINUS_BUTTON:
    case Skin::PLUS_BUTTON:
        return step_button(area, skin == Skin::PLUS_BUTTON, state);
    case Skin::PICKER:
        drawing = hollow(area, state);
        add_chevron(drawing, {size.x - 25, middle}, {0, 1}, state);
        break;
    case Skin::CHECK_BOX:
    case Skin::RADIO:
        return mark(area, skin == Skin::RADIO, state);
    case Skin::SWITCH:
        return toggle_switch(area, state);
    case Skin::TAB:
        return plate(area.inflated(-2, 0), state);
    case Skin::ROW:
        // Each plate gives up 3 at the top and bottom, so rows stacked edge to edge still show a
        // gap of 6.
        return plate(area.inflated(0, -3), state);
    case Skin::LINK_ROW:
        drawing = plate(area.inflated(0, -3), state);
        add_chevron(drawing, {size.x - 38, middle}, {1, 0}, state);
        break;
    case Skin::OPTION:
        return option(area, state);
    case Skin::FIELD:
        return hollow(area, state);
    case Skin::TRACK:
        // The empty state keeps the rim dull even when the track is hovered or pressed.
        drawing = hollow(area, {}, middle);
        if (state.selected)
            drawing.fill(rounded(area, 2, middle), paint(METAL));
        break;
    case Skin::KNOB:
        add_knob(drawing, area.center(), middle, state);
        break;
    case Skin::SCROLL_TRACK:
        // Half the shorter side rounds the ends fully, whether the bar stands or lies.
        drawing.fill(rounded(area, 0, std::min(size.x, size.y) / 2), {INK});
        break;
    case Skin::SCROLL_THUMB:
        drawing.fill(rounded(area, 0, std::min(size.x, size.y) / 2), {state.pressed ? BRIGHT_BRASS : BRASS});
        break;
    case Skin::PANEL:
        return panel(area);
    case Skin::HEADER:
        return header(area);
    case Skin::BACKDROP:
        return backdrop(area);
    }
    return drawing;
}

} // namespace platform
