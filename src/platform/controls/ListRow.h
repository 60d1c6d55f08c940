#pragma once

#include "platform/controls/Button.h"

namespace platform {

struct ListItem {
    std::string label;
    /// Shown at the right end of the row: a control, a picture, a text.
    std::shared_ptr<DisplayObject> accessory = {};
    Texture icon = {};
    Skin skin = Skin::ROW;
};

/// One row of a list: an icon, a label and an accessory. It also serves alone.
class ListRow : public Button {
public:
    ListRow(const Theme& theme, ListItem item, double height = Theme::ROW_HEIGHT);

protected:
    void validate() override;
    double reserved_width() const override;

private:
    std::shared_ptr<DisplayObject> _accessory;
};

} // namespace platform
