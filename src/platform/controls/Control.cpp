/*
 * Converts between the container's units and the control's own, and makes a control's whole
 * rectangle answer to touches.
 */
#include "platform/controls/Control.h"

namespace platform {

void Control::place(const Rect& area, double scale)
{
    set_position(area.position());
    set_scale(scale);
    // An area 200 wide at scale 2 gives a width of 100; scale 0 gives an empty size instead of
    // dividing.
    resize(scale > 0 ? area.size() / scale : Vec2{});
}

DisplayObject* Control::pick(Vec2 point)
{
    if (DisplayObject* part = Container::pick(point))
        return part;
    return local_bounds().contains(point) ? this : nullptr;
}

} // namespace platform
