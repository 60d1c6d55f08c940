#pragma once

#include <memory>
#include <vector>

namespace platform {

/// Hands out rectangles of a page of fixed width that grows downwards. Each allocation cuts a free rectangle in two
/// once or twice, and two halves that are both free become one again, so a page does not fragment over a long game.
class AreaAllocator {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// A node of the tree of cuts; those that `allocate` returns are leaves.
    struct Block {
        Area area;
        Block* parent = nullptr;
        std::unique_ptr<Block> first = {};
        std::unique_ptr<Block> second = {};
        bool free = false;
    };

    explicit AreaAllocator(int width) : _width(width) {}

    int height() const { return _height; }
    /// Adds free rows at the bottom.
    void grow(int rows);

    /// Null when there is no room.
    Block* allocate(int width, int height);
    void release(Block* block);

private:
    Block* keep_left(Block* block, int width);
    Block* keep_top(Block* block, int height);
    Block* split(Block* block, const Area& kept, const Area& rest);
    void mark_free(Block* block);

    int _width;
    int _height = 0;
    std::vector<std::unique_ptr<Block>> _bands;
    std::vector<Block*> _free;
};

} // namespace platform
