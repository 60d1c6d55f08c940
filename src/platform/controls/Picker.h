#pragma once

#include "platform/controls/Button.h"

#include <optional>
#include <vector>

namespace platform {

struct PickerItem {
    std::string label;
    Texture icon = {};
};

/// A button that shows one choice among several, and drops down the list of them all when it is pressed.
class Picker : public Button {
public:
    static constexpr int NONE = -1;
    /// The player picked an item from the list, even the one already selected; after any `CHANGE`.
    static constexpr EventType<ControlEvent> PICKED{"picked"};

    /// The first item is selected.
    explicit Picker(const Theme& theme, std::vector<PickerItem> items = {});
    ~Picker() override;

    const std::vector<PickerItem>& items() const { return _items; }
    /// Keeps the selected position, or the nearest one that is left.
    void set_items(std::vector<PickerItem> items);

    /// `NONE` only while there is no item.
    int selected_index() const { return _selected; }
    /// An index that names no item selects the nearest.
    void select(int index);

    /// The scale of the drop-down list on the stage; without one it is the picker's own.
    void set_list_scale(double scale) { _listScale = scale; }

protected:
    void trigger() override;

private:
    void close();

    std::vector<PickerItem> _items;
    int _selected = NONE;
    std::optional<double> _listScale;
    std::shared_ptr<DisplayObject> _dropDown;
};

} // namespace platform
