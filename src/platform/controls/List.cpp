/*
 * Keeps its rows in a vector beside the scrolling container that shows them, with the selection as
 * an index into it. Rows are only appended or all cleared, so the index that a row's handler
 * captures stays right.
 */
#include "platform/controls/List.h"

#include "platform/controls/ScrollBar.h"
#include "platform/core/Numbers.h"

namespace platform {

List::List(const Theme& theme, double rowHeight)
    : ScrollContainer(theme, 0, 0, {.kind = Layout::VERTICAL}), _rowHeight(rowHeight)
{
}

ListRow& List::add_choice(ListItem item)
{
    const int index = count();
    ListRow& row = add_row(std::move(item));
    row.on(ControlEvent::TRIGGERED, *this, [this, index] { select(index); });
    return row;
}

ListRow& List::add_row(ListItem item)
{
    add_item(_rows.emplace_back(std::make_shared<ListRow>(theme(), std::move(item), _rowHeight)));
    return *_rows.back();
}

void List::add_field(std::string label, std::shared_ptr<DisplayObject> control)
{
    // Only the row is made inert; the control handles its own touches.
    add_row({.label = std::move(label), .accessory = std::move(control)}).make_inert();
}

void List::clear()
{
    _rows.clear();
    remove_items();
    // Comes last, so that a CHANGE handler finds the list already empty.
    select(NONE);
}

void List::select(int index)
{
    if (change(_selected, index >= 0 && index < count() ? index : NONE))
        emit(ControlEvent::CHANGE);
}

void List::scroll_to_row(int index, double seconds)
{
    // Row 4, 50 high, in a view of 200 asks for 4.5 * 50 - 100 = 125.
    scroll_to({0, (index + 0.5) * _rowHeight - view().height / 2}, seconds);
}

void List::reveal_row(int index)
{
    const double top = index * _rowHeight;
    // For row 10 in the same view the scroll may lie from 350 to 500: 100 becomes 350, 400 stays.
    scroll_to({0, bounded(scroll().y, top + _rowHeight - view().height, top)});
}

void List::validate()
{
    // An excess of less than one unit takes no room for the scroll bar.
    const bool overflows = count() * _rowHeight - view().height >= 1;
    for (int i = 0; i < count(); ++i) {
        _rows[i]->set_width(view().width - (overflows ? ScrollBar::THICKNESS : 0));
        _rows[i]->set_selected(i == _selected);
    }
    ScrollContainer::validate();
}

} // namespace platform
