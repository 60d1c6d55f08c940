/*
 * Taps and calls from code both go through select(), which only records the index; validate() then
 * marks the one button that matches.
 */
#include "platform/controls/ChoiceBar.h"

namespace platform {

ChoiceBar::ChoiceBar(const Theme& theme, Skin skin, const std::vector<std::string>& labels)
    : Control(theme, {0, Theme::CONTROL_HEIGHT})
{
    double widest = 0;
    for (const std::string& label : labels) {
        // Taken before the button is added, so the first gets 0. Buttons must stay the only
        // children, as child_count() stands for their number.
        const int index = child_count();
        Button& button = *_buttons.emplace_back(add<Button>(theme, label, skin));
        button.on(ControlEvent::TRIGGERED, *this, [this, index] { select(index); });
        widest = std::max(widest, button.width());
    }
    // Three buttons, the widest 120, make 360.
    set_width(widest * child_count());
}

void ChoiceBar::select(int index)
{
    if (index >= 0 && index < child_count() && change(_selected, index))
        emit(ControlEvent::CHANGE);
}

void ChoiceBar::validate()
{
    for (int i = 0; i < child_count(); ++i) {
        const double width = size().x / child_count();
        _buttons[i]->place({i * width, 0, width, size().y});
        _buttons[i]->set_selected(i == _selected);
    }
}

} // namespace platform
