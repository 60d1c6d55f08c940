/*
 * Opens a list over the whole stage when triggered and takes the choice over when that list is
 * dismissed. The drop-down selects only in its own list and raises DISMISSED; the picker then
 * reads the result, closes it and updates its label, icon and index through select(). The picker
 * must close the drop-down itself, since that is a child of the stage and not of the picker.
 */
#include "platform/controls/Picker.h"

#include "platform/controls/List.h"
#include "platform/controls/ScrollBar.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

constexpr double DEFAULT_WIDTH = 280;
constexpr double ICON_HEIGHT = 32;
constexpr double OPTION_HEIGHT = 56;
constexpr double LIST_PADDING = 12;
constexpr double STAGE_MARGIN = 4;

/// Covers the stage while a picker's list is open, so that a touch beside the list only closes it.
class DropDown : public Control {
public:
    static constexpr EventType<ControlEvent> DISMISSED{"dismissed"};

    DropDown(const Picker& picker, double scale)
        : Control(picker.theme(), picker.stage()->size()), list(add<List>(theme(), OPTION_HEIGHT))
    {
        list->set_panel(LIST_PADDING);
        double widest = 0;
        for (const PickerItem& item : picker.items()) {
            ListRow& row = list->add_choice({.label = item.label, .icon = item.icon, .skin = Skin::OPTION});
            // The picker reads the list's selection on DISMISSED, so this relies on the row's
            // handler from add_choice() having selected it first.
            row.on(ControlEvent::TRIGGERED, *this, [this] {
                picked = true;
                emit(DISMISSED);
            });
            row.fit_label();
            widest = std::max(widest, row.width());
        }
        // In the list's own units, scaled to the stage's below: three options need 3 * 56 + 2 * 12
        // = 192 in height.
        const Vec2 wanted{widest + ScrollBar::THICKNESS + 2 * LIST_PADDING,
                          list->count() * OPTION_HEIGHT + 2 * LIST_PADDING};
        list->place(area_beside(picker.bounds_in(*picker.stage()), wanted * scale), scale);
        list->select(picker.selected_index());
        list->scroll_to_row(picker.selected_index());

        on(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
            // A touch on the list has another target and leaves it open.
            if (event.target == this && event.touch(*this, TouchPhase::BEGAN))
                emit(DISMISSED);
        });
        on(KeyEvent::KEY_DOWN, *this, [this](const KeyEvent& event) {
            // Every key is marked as handled while the list is open, not just the back key.
            event.handled = true;
            if (event.key == Key::BACK)
                emit(DISMISSED);
        });
    }

    const std::shared_ptr<List> list;
    /// Rather than dismissed by a touch beside the list or the back key.
    bool picked = false;

private:
    /// Under the picker when the list fits there, else on the side with more room.
    Rect area_beside(const Rect& picker, Vec2 wanted) const
    {
        const Rect room = local_bounds().inflated(-STAGE_MARGIN, -STAGE_MARGIN);
        const double below = room.bottom() - picker.bottom();
        const double above = picker.y - room.y;
        // With 120 below and 300 above, a list 200 high opens upwards at full height; one of 400
        // is cut to 300 and scrolls.
        const bool down = wanted.y <= below || below >= above;
        const double width = std::min(std::max(wanted.x, picker.width), room.width);
        const double height = std::min(wanted.y, down ? below : above);
        return {bounded(picker.x, room.x, room.right() - width), down ? picker.bottom() : picker.y - height, width,
                height};
    }
};

} // namespace

Picker::Picker(const Theme& theme, std::vector<PickerItem> items) : Button(theme, "", Skin::PICKER)
{
    set_width(DEFAULT_WIDTH);
    set_items(std::move(items));
    on(StageEvent::REMOVED_FROM_STAGE, *this, &Picker::close);
}

Picker::~Picker()
{
    close();
}

void Picker::set_items(std::vector<PickerItem> items)
{
    close();
    _items = std::move(items);
    // Fits the old index to the new items: 5 becomes 2 when three are left. An index that still
    // fits refreshes label and icon without a CHANGE.
    select(_selected);
}

void Picker::select(int index)
{
    index = _items.empty() ? NONE : bounded(index, 0, static_cast<int>(_items.size()) - 1);
    const PickerItem shown = index == NONE ? PickerItem{} : _items[index];
    set_label(shown.label);
    set_icon(shown.icon, ICON_HEIGHT);
    if (change(_selected, index))
        emit(ControlEvent::CHANGE);
}

void Picker::trigger()
{
    if (_items.empty() || !stage())
        return;
    // Unless a scale is set, the list is drawn as large as the picker appears: 40 high in its own
    // units and 60 on the stage gives 1.5.
    const auto dropDown = stage()->add<DropDown>(*this, _listScale.value_or(bounds_in(*stage()).height / size().y));
    _dropDown = dropDown;
    // The handler holds a plain pointer, as a shared one would have the drop-down keep itself
    // alive.
    dropDown->on(DropDown::DISMISSED, *this, [this, dropDown = dropDown.get()] {
        // Read before close(), which lets go of the drop-down. Dismissal without a pick returns
        // the old index, so nothing changes; picking the same option again raises PICKED but no
        // CHANGE.
        const int chosen = dropDown->list->selected_index();
        const bool picked = dropDown->picked;
        close();
        select(chosen);
        if (picked)
            emit(PICKED);
    });
    // The list was placed for the old stage size, so a resize closes it.
    stage()->on(StageEvent::RESIZE, *dropDown, guarded(*this, [this](const StageEvent&) { close(); }));
}

void Picker::close()
{
    // Emptied before the removal, so a repeated or nested call does nothing.
    if (const auto dropDown = std::exchange(_dropDown, nullptr))
        dropDown->remove_from_parent();
}

} // namespace platform
