#include "platform/controls/ButtonGroup.h"

namespace platform {

namespace {

/// The buttons of a group are a little larger than ordinary ones.
constexpr double BUTTON_SCALE = 1.25;
constexpr double GAP = 14;

} // namespace

Button& ButtonGroup::add_button(std::string label, Skin skin)
{
    const double top = children().empty() ? 0 : size().y + GAP;
    Button& button = *add<Button>(theme(), std::move(label), skin);
    button.set_scale(BUTTON_SCALE);
    button.set_y(top);
    set_height(top + button.height());
    return button;
}

void ButtonGroup::validate()
{
    for (const auto& button : children())
        button->set_width(size().x / BUTTON_SCALE);
}

} // namespace platform
