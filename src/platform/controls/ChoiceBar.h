#pragma once

#include "platform/controls/Button.h"

#include <vector>

namespace platform {

/// A line of equally wide buttons of which exactly one is selected, the first to begin with: a tab bar with
/// `Skin::TAB`, a radio group with `Skin::RADIO`.
class ChoiceBar : public Control {
public:
    ChoiceBar(const Theme& theme, Skin skin, const std::vector<std::string>& labels);

    int selected_index() const { return _selected; }
    /// An index that names no button changes nothing.
    void select(int index);

protected:
    void validate() override;

private:
    std::vector<std::shared_ptr<Button>> _buttons;
    int _selected = 0;
};

} // namespace platform
