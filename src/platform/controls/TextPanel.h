#pragma once

#include "platform/controls/ScrollContainer.h"

#include <string>

namespace platform {

class TextField;

/// A text of any length, wrapped to the container's width and scrolled up and down.
class TextPanel : public ScrollContainer {
public:
    TextPanel(const Theme& theme, double textSize);

    const std::string& text() const;
    /// Shown from its top.
    void set_text(std::string text);
    void set_text_size(double size);

protected:
    void validate() override;

private:
    std::shared_ptr<TextField> _text;
};

} // namespace platform
