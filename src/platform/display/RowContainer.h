#pragma once

#include "platform/display/Container.h"

#include <cstdint>
#include <memory>

namespace platform {

/// A container that behaves like a stack of layers, one for each row, without paying for the empty ones: greater rows
/// are drawn on top. Moving a child to another row costs nothing; the children are sorted once before they are drawn.
class RowContainer : public Container {
public:
    /// Puts `child`, new or not, on top of the others of `row`.
    void place(const std::shared_ptr<DisplayObject>& child, int row) { place(child, row, ++_placements); }
    /// Puts it beneath the others of `row`.
    void place_beneath(const std::shared_ptr<DisplayObject>& child, int row) { place(child, row, -++_placements); }

protected:
    void validate() override;

private:
    void place(const std::shared_ptr<DisplayObject>& child, int row, std::int64_t rank);

    std::int64_t _placements = 0;
};

} // namespace platform
