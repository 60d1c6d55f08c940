#pragma once

#include "platform/core/Geometry.h"

namespace platform {

class Container;

/// How a scroll container places its items: `{.kind = Layout::VERTICAL, .gap = 6}`. Hidden items take no room.
struct Layout {
    enum Kind {
        /// Where they were put.
        FREE,
        /// Each one anchored to the four edges of the view.
        ANCHORED,
        VERTICAL,
        HORIZONTAL,
        /// In cells as large as the largest item: a column is filled from the top, then the next one.
        TILED_COLUMNS,
    };

    Kind kind = FREE;
    double gap = 0;
    /// Tiles that leave room in the view stand in the middle of it.
    bool centred = false;

    /// Places the children of `items` and gives the size that they cover from the origin.
    Vec2 arrange(Container& items, Vec2 view) const;

    bool operator==(const Layout&) const = default;
};

} // namespace platform
