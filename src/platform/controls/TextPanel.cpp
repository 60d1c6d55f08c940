/*
 * Puts one wrapped text field into a scroll container as its item, and sizes that field before the
 * container measures what overflows.
 */
#include "platform/controls/TextPanel.h"

#include "platform/controls/ScrollBar.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {

constexpr double ROOM_BELOW = 16;

} // namespace

TextPanel::TextPanel(const Theme& theme, double textSize) : ScrollContainer(theme, 0, 0)
{
    TextFormat format = theme.text_format(textSize);
    format.color = WHITE;
    format.vAlign = VAlign::TOP;
    format.wrap = true;
    _text = std::make_shared<TextField>(theme.fonts(), 0, 0, "", std::move(format));
    add_item(_text);
}

const std::string& TextPanel::text() const
{
    return _text->text();
}

void TextPanel::set_text(std::string text)
{
    _text->set_text(std::move(text));
    // Marks the layout as stale, so that `scroll_to` lays out the new text before it moves to the
    // top.
    invalidate();
    scroll_to({});
}

void TextPanel::set_text_size(double size)
{
    _text->set_font_size(size);
    invalidate();
}

void TextPanel::validate()
{
    // The width comes first, because wrapping decides the height. The bar's room is kept free even
    // when no bar shows, and a container narrower than that gets a width of 0 rather than a
    // negative one.
    _text->set_width(std::max(view().width - ScrollBar::THICKNESS, 0.0));
    _text->set_height(_text->text_bounds().height + ROOM_BELOW);
    ScrollContainer::validate();
}

} // namespace platform
