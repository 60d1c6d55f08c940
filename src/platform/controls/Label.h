#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/TextField.h"

namespace platform {

/// One line in the theme's typeface, which takes no touches. It is as large as its text until it is given a box; from
/// then on a text too long for the box is shown smaller.
class Label : public TextField {
public:
    explicit Label(const Theme& theme, std::string text = {}, double size = Theme::TEXT_SIZE,
                   HAlign align = HAlign::LEFT);

    /// Covers `area` of its container, with its text drawn at `scale`.
    void place(const Rect& area, double scale = 1);
};

} // namespace platform
