#pragma once

#include "platform/controls/ListRow.h"
#include "platform/controls/ScrollContainer.h"

#include <vector>

namespace platform {

/// A scrolling column of rows, of which the player may select one.
class List : public ScrollContainer {
public:
    static constexpr int NONE = -1;

    explicit List(const Theme& theme, double rowHeight = Theme::ROW_HEIGHT);

    /// A row that a tap selects.
    ListRow& add_choice(ListItem item);
    /// A row that cannot be selected, whose `TRIGGERED` leads somewhere.
    ListRow& add_row(ListItem item);
    /// The line of a form: only its control answers to touches.
    void add_field(std::string label, std::shared_ptr<DisplayObject> control);
    void clear();
    int count() const { return static_cast<int>(_rows.size()); }

    int selected_index() const { return _selected; }
    /// An index that names no row selects none.
    void select(int index);
    /// Brings a row as near the middle of the view as it can come.
    void scroll_to_row(int index, double seconds = 0);
    /// Scrolls no further than it takes to show a row whole.
    void reveal_row(int index);

protected:
    void validate() override;

private:
    double _rowHeight;
    std::vector<std::shared_ptr<ListRow>> _rows;
    int _selected = NONE;
};

} // namespace platform
