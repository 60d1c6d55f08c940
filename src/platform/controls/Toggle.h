#pragma once

#include "platform/controls/Button.h"

namespace platform {

/// A button that each press selects or unselects: a check box with a label, or a switch that shows its state in words.
class Toggle : public Button {
public:
    Toggle(const Theme& theme, std::string label);
    Toggle(const Theme& theme, std::string onLabel, std::string offLabel);

protected:
    void trigger() override { set_selected(!selected()); }
};

} // namespace platform
