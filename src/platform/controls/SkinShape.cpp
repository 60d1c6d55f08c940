/*
 * Moves the shape on every call, but compares size and state before asking the theme for a
 * drawing.
 */
#include "platform/controls/SkinShape.h"

namespace platform {

SkinShape::SkinShape(const Theme& theme, Skin skin) : _theme(theme), _skin(skin)
{
    set_touchable(false);
}

void SkinShape::show(const Rect& area, const SkinState& state)
{
    set_position(area.position());
    if (area.size() == _size && state == _state)
        return;
    _size = area.size();
    _state = state;
    // An empty area gets a blank drawing.
    set_drawing(area.empty() ? Drawing() : _theme.draw(_skin, state, _size));
}

} // namespace platform
