#pragma once

#include "platform/controls/Button.h"

namespace platform {

/// A column of buttons of one width, as high as they need.
class ButtonGroup : public Control {
public:
    explicit ButtonGroup(const Theme& theme, double width = 560) : Control(theme, {width, 0}) {}

    /// Adds one at the bottom: `group.add_button("Quit").on(ControlEvent::TRIGGERED, *this, &Panel::quit)`.
    Button& add_button(std::string label, Skin skin = Skin::BUTTON);

protected:
    void validate() override;
};

} // namespace platform
