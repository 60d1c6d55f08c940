/*
 * Lets listeners question an event: which touches fall on an object or inside it, in one phase if
 * wanted, and which digit a key stands for.
 */
#include "platform/display/Input.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <iterator>

namespace platform {

const Touch* TouchEvent::touch(const DisplayObject& object) const
{
    // The result points into this event's own list, so it must not be kept longer than the event.
    const auto found = std::ranges::find_if(touches, [&](const Touch& each) { return object.contains(each.target); });
    return found == touches.end() ? nullptr : &*found;
}

const Touch* TouchEvent::touch(const DisplayObject& object, TouchPhase phase) const
{
    const auto found = std::ranges::find_if(
        touches, [&](const Touch& each) { return each.phase == phase && object.contains(each.target); });
    return found == touches.end() ? nullptr : &*found;
}

std::vector<Touch> TouchEvent::touches_on(const DisplayObject& object, TouchPhase phase) const
{
    std::vector<Touch> result;
    // These are copies and may outlive the event, though each target is still a plain pointer that
    // owns nothing.
    std::ranges::copy_if(touches, std::back_inserter(result),
                         [&](const Touch& each) { return each.phase == phase && object.contains(each.target); });
    return result;
}

std::optional<int> KeyEvent::digit() const
{
    // Both rows give the same digit: 53 - 48 and 101 - 96 are both 5.
    for (const Key zero : {Key::DIGIT_0, Key::KEYPAD_0}) {
        if (key >= zero && key <= digit_key(9, zero))
            return static_cast<int>(key) - static_cast<int>(zero);
    }
    return std::nullopt;
}

} // namespace platform
