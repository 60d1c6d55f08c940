/*
 * Places the visible children of a container by the chosen kind of layout, then measures how far
 * they reach. Measuring comes last because it reads the bounds that the placing has just set.
 */
#include "platform/controls/Layout.h"

#include "platform/core/Numbers.h"
#include "platform/display/Container.h"

#include <vector>

namespace platform {

namespace {

using Items = std::vector<DisplayObject*>;

// The direction is a unit vector, which picks the width or the height as the step. Heights of 30
// and 50 with a gap of 6 start at 0 and 36.
void stack(const Items& items, Vec2 direction, double gap)
{
    double offset = 0;
    for (DisplayObject* item : items) {
        item->set_position(direction * offset);
        offset += direction.x * item->width() + direction.y * item->height() + gap;
    }
}

void tile(const Items& items, Vec2 view, const Layout& layout)
{
    Vec2 cell;
    for (const DisplayObject* item : items)
        cell = {std::max(cell.x, item->width()), std::max(cell.y, item->height())};
    const Vec2 gaps{layout.gap, layout.gap};
    const Vec2 pitch = cell + gaps;
    const int count = static_cast<int>(items.size());
    // The last row needs no gap after it, hence the gap added to the view: 110 high with cells of
    // 30 and gaps of 10 gives 120 / 40 = 3 rows. At least one row is kept, even in a lower view.
    const int rows = bounded(to_int((view.y + layout.gap) / pitch.y), 1, count);
    // Rounds up: 7 items in 3 rows take 3 columns.
    const int columns = (count + rows - 1) / rows;

    const Vec2 spare = view + gaps - Vec2{columns * pitch.x, rows * pitch.y};
    // Tiles that overflow the view start at 0, where scrolling can reach them.
    const Vec2 origin = layout.centred ? Vec2{std::max(spare.x, 0.0), std::max(spare.y, 0.0)} / 2 : Vec2{};
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        items[i]->set_position(origin + Vec2{column * pitch.x, i % rows * pitch.y});
    }
}

} // namespace

Vec2 Layout::arrange(Container& container, Vec2 view) const
{
    Items items;
    for (const auto& child : container.children()) {
        if (child->visible())
            items.push_back(child.get());
    }

    switch (kind) {
    // Items stay where they are but still count towards the extent.
    case FREE:
        break;
    case ANCHORED:
        for (DisplayObject* item : items) {
            item->set_position(0, 0);
            item->set_size(view.x, view.y);
        }
        break;
    case VERTICAL:
        stack(items, {0, 1}, gap);
        break;
    case HORIZONTAL:
        stack(items, {1, 0}, gap);
        break;
    case TILED_COLUMNS:
        tile(items, view, *this);
        break;
    }

    Vec2 extent;
    for (const DisplayObject* item : items) {
        const Rect covered = item->bounds();
        extent = {std::max(extent.x, covered.right()), std::max(extent.y, covered.bottom())};
    }
    return extent;
}

} // namespace platform
