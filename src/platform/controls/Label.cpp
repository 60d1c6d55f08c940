/*
 * Grows with its text at first; place() switches it for good to a fixed box that shrinks the text.
 */
#include "platform/controls/Label.h"

namespace platform {

Label::Label(const Theme& theme, std::string text, double size, HAlign align)
    : TextField(theme.fonts(), 0, 0, std::move(text), theme.text_format(size, align))
{
    set_auto_size(AutoSize::BOTH);
    set_touchable(false);
}

void Label::place(const Rect& area, double scale)
{
    set_auto_size(AutoSize::NONE);
    set_shrink_to_fit(true);
    set_position(area.position());
    set_scale(scale);
    // An area 200 wide at scale 2 asks for a box 100 wide.
    set_size(area.width / scale, area.height / scale);
}

} // namespace platform
