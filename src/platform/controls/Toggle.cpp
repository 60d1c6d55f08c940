/*
 * Builds a check box, or a switch of fixed width that starts with its off label and picks its
 * label anew on each CHANGE event.
 */
#include "platform/controls/Toggle.h"

namespace platform {

namespace {

constexpr double SWITCH_WIDTH = 152;

} // namespace

Toggle::Toggle(const Theme& theme, std::string label) : Button(theme, std::move(label), Skin::CHECK_BOX) {}

// The base gets `offLabel` as a copy, so it is still whole when the listener takes it.
Toggle::Toggle(const Theme& theme, std::string onLabel, std::string offLabel) : Button(theme, offLabel, Skin::SWITCH)
{
    set_width(SWITCH_WIDTH);
    on(ControlEvent::CHANGE, *this, [this, onLabel = std::move(onLabel), offLabel = std::move(offLabel)] {
        set_label(selected() ? onLabel : offLabel);
    });
}

} // namespace platform
