/*
 * Keeps each band of rows as the root of a binary tree of cuts, its free leaves listed in `_free`.
 * `allocate` takes a leaf off that list and splits it, and `release` climbs back up, joining free
 * siblings. Bands have no parent, so two of them never merge, and a request must fit within one
 * band.
 */
#include "platform/graphics/AreaAllocator.h"

namespace platform {

void AreaAllocator::grow(int rows)
{
    _bands.push_back(std::make_unique<Block>(Area{0, _height, _width, rows}));
    mark_free(_bands.back().get());
    _height += rows;
}

// Takes the smallest free block that fits. For 30 x 20 out of 100 x 50, 70 spare columns exceed 30
// spare rows: the left cut comes first and leaves 70 x 50, then the top cut leaves 30 x 30.
AreaAllocator::Block* AreaAllocator::allocate(int width, int height)
{
    const auto surface = [](const Block* block) { return block->area.width * block->area.height; };
    Block* best = nullptr;
    for (Block* block : _free) {
        if (block->area.width >= width && block->area.height >= height && (!best || surface(block) < surface(best)))
            best = block;
    }
    if (!best)
        return nullptr;
    std::erase(_free, best);
    best->free = false;

    // Cut so that the larger leftover stays in one piece.
    if (best->area.width - width > best->area.height - height)
        return keep_top(keep_left(best, width), height);
    return keep_left(keep_top(best, height), width);
}

void AreaAllocator::release(Block* block)
{
    while (Block* parent = block->parent) {
        Block* sibling = parent->first.get() == block ? parent->second.get() : parent->first.get();
        if (!sibling->free)
            break;
        // Must leave the list before `reset` destroys it. The released block dies here too, so its
        // pointer must not be used again.
        std::erase(_free, sibling);
        parent->first.reset();
        parent->second.reset();
        block = parent;
    }
    mark_free(block);
}

AreaAllocator::Block* AreaAllocator::keep_left(Block* block, int width)
{
    const Area all = block->area;
    return split(block, {all.x, all.y, width, all.height}, {all.x + width, all.y, all.width - width, all.height});
}

AreaAllocator::Block* AreaAllocator::keep_top(Block* block, int height)
{
    const Area all = block->area;
    return split(block, {all.x, all.y, all.width, height}, {all.x, all.y + height, all.width, all.height - height});
}

AreaAllocator::Block* AreaAllocator::split(Block* block, const Area& kept, const Area& rest)
{
    if (rest.width == 0 || rest.height == 0)
        return block;
    block->first = std::make_unique<Block>(kept, block);
    block->second = std::make_unique<Block>(rest, block);
    mark_free(block->second.get());
    return block->first.get();
}

void AreaAllocator::mark_free(Block* block)
{
    block->free = true;
    _free.push_back(block);
}

} // namespace platform
