/*
 * Sets a text in a box and keeps the result until something changes. The setters below go through
 * `change`, which drops the cached `Typeset`; measuring and drawing go through `typeset`, which
 * makes it again on first use. A side of the box is either the stored size or the size of the
 * layout, so asking for bounds may itself cause a layout. `draw` places the letters by the same
 * `text_bounds` that callers see.
 */
#include "platform/display/TextField.h"

#include "platform/core/Utf8.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/TextLayout.h"

#include <cmath>
#include <limits>
#include <utility>

namespace platform {

namespace {

// A size of 16 that does not fit is tried at 15.2, then at 14.44, and so on.
constexpr double SHRINK_STEP = 0.95;
// Tested before each step, so the last size may end just below it: 4.1 still becomes 3.895.
constexpr double SMALLEST_SHRUNK_SIZE = 4;

/// The share of the spare room that goes before the text.
template <class Align>
double lead(Align align)
{
    // `Align{}` is the enumerator of value zero, whichever enum is passed. With 100 to spare, the
    // results put 0, 50 or 100 before the text.
    return align == Align{} ? 0 : align == Align::CENTER ? 0.5 : 1;
}

} // namespace

struct TextField::Typeset {
    std::shared_ptr<Font> font;
    TextLayout layout;
};

TextField::TextField(const Fonts& fonts, double width, double height, std::string text, TextFormat format)
    : _fonts(fonts), _size{width, height}, _text(std::move(text)), _format(std::move(format))
{
}

// Defined here because `Typeset` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
TextField::~TextField() = default;

template <class T>
void TextField::change(T& property, T value)
{
    if (property == value)
        return;
    property = std::move(value);
    // Dropped before `changed` is called, so that nothing it sets off can measure the old layout.
    _typeset.reset();
    changed();
}

void TextField::set_text(std::string text)
{
    change(_text, std::move(text));
}

void TextField::set_format(TextFormat format)
{
    change(_format, std::move(format));
}

void TextField::set_font_size(double size)
{
    change(_format.size, size);
}

void TextField::set_align(HAlign horizontal, VAlign vertical)
{
    change(_format.hAlign, horizontal);
    change(_format.vAlign, vertical);
}

void TextField::set_auto_size(AutoSize autoSize)
{
    change(_autoSize, autoSize);
}

void TextField::set_shrink_to_fit(bool shrink)
{
    change(_shrinkToFit, shrink);
}

void TextField::set_width(double width)
{
    // Stored even while the width follows the text; `box_size` then ignores it until auto-sizing
    // is turned off.
    change(_size.x, width);
}

void TextField::set_height(double height)
{
    change(_size.y, height);
}

Vec2 TextField::box_size() const
{
    return {width_follows_text() ? typeset().layout.size.x : _size.x,
            height_follows_text() ? typeset().layout.size.y : _size.y};
}

Rect TextField::local_bounds() const
{
    const Vec2 box = box_size();
    return {0, 0, box.x, box.y};
}

Rect TextField::text_bounds() const
{
    const Vec2 size = typeset().layout.size;
    const Vec2 spare = box_size() - size;
    // Text larger than its box has negative room to spare: centred text 120 wide in a box of 100
    // starts at -10.
    return {spare.x * lead(_format.hAlign), spare.y * lead(_format.vAlign), size.x, size.y};
}

double TextField::shown_size() const
{
    return typeset().layout.fontSize;
}

TextField::Typeset& TextField::typeset() const
{
    if (_typeset)
        return *_typeset;
    // A font that is not found is remembered too: the layout stays as default-made, and the next
    // lookup comes only after a change.
    _typeset = std::make_unique<Typeset>(_fonts.find(_format.font));
    if (!_typeset->font)
        return *_typeset;

    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    // Taken from `_size`, since `box_size` would call back into this method. A side that follows
    // the text has infinite room, so it never makes the text shrink.
    const Vec2 room{width_follows_text() ? UNLIMITED : _size.x, height_follows_text() ? UNLIMITED : _size.y};
    const std::u32string characters = utf8::decode(_text);
    TextLayout& layout = _typeset->layout;
    TextStyle style{_format.size, _format.bold, _format.wrap ? room.x : UNLIMITED, lead(_format.hAlign)};
    layout = lay_out_text(*_typeset->font, characters, style);
    // Each try is a full layout, because wrapped lines may break elsewhere at a smaller size.
    while (_shrinkToFit && style.size > SMALLEST_SHRUNK_SIZE && (layout.size.x > room.x || layout.size.y > room.y)) {
        style.size *= SHRINK_STEP;
        layout = lay_out_text(*_typeset->font, characters, style);
    }
    return *_typeset;
}

void TextField::draw(Renderer& renderer, const DrawState& state)
{
    const auto& [font, layout] = typeset();
    const Rect area = text_bounds();
    // The first test also keeps a null font from being dereferenced below. The area is widened by
    // one font size all round, so letters reaching past their lines still count as visible.
    if (layout.glyphs.empty() || !state.shows(area.inflated(layout.fontSize, layout.fontSize)))
        return;

    const double magnification = state.transform.magnification();
    // Zero means not drawn yet, so a first drawing never counts as zooming.
    const bool zooming = _lastMagnification != 0 && _lastMagnification != magnification;
    _lastMagnification = magnification;
    // Letters scaled while zooming are painted sharp on the next frame, even if the zoom has stopped.
    if (zooming)
        changed();

    DrawState inner = state;
    inner.transform = state.transform * Transform{.tx = area.x, .ty = area.y};
    draw_text(renderer, *font, layout, _format.color, inner, zooming);
}

} // namespace platform
