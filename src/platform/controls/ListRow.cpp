/*
 * Gives a button an accessory at its right end: reserved_width() shortens the label's box, and
 * validate() puts the accessory in the room left free.
 */
#include "platform/controls/ListRow.h"

namespace platform {

namespace {

constexpr double ICON_MARGIN = 8;
constexpr double ACCESSORY_GAP = 12;

} // namespace

ListRow::ListRow(const Theme& theme, ListItem item, double height)
    : Button(theme, std::move(item.label), item.skin), _accessory(std::move(item.accessory))
{
    set_height(height);
    // A row 56 high allows an icon of 40.
    set_icon(std::move(item.icon), height - 2 * ICON_MARGIN);
    if (_accessory)
        add_child(_accessory);
}

void ListRow::validate()
{
    Button::validate();
    if (_accessory)
        _accessory->set_position(size().x - lettering().right - _accessory->width(),
                                 (size().y - _accessory->height()) / 2);
}

double ListRow::reserved_width() const
{
    // An accessory 100 wide keeps 112 from the label.
    return _accessory ? _accessory->width() + ACCESSORY_GAP : 0;
}

} // namespace platform
