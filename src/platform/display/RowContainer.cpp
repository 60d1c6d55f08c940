/*
 * Keeps children in order of row, then rank: placing only notes the depth, and validation sorts.
 */
#include "platform/display/RowContainer.h"

#include <algorithm>

namespace platform {

void RowContainer::place(const std::shared_ptr<DisplayObject>& child, int row, std::int64_t rank)
{
    // Later placements get ranks further out: the third is 3 on top or -3 beneath, so it passes
    // the earlier ones.
    child->_depth = {row, rank};
    if (!_invalid)
        invalidate();
    if (child->parent() != this)
        add_child(child);
}

void RowContainer::validate()
{
    std::ranges::stable_sort(
        _children, {}, [](const auto& child) -> const auto& { return child->_depth; });
}

} // namespace platform
