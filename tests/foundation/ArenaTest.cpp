/*
 * Checks that the arena hands out aligned blocks that do not overlap, reuses freed ones, and lives
 * on through the allocators that refer to it.
 */
#include "platform/core/Arena.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace platform;

namespace {

template <std::size_t BYTES, std::size_t ALIGNMENT = alignof(std::max_align_t)>
struct alignas(ALIGNMENT) Lump {
    std::array<unsigned char, BYTES> bytes{};
};

bool aligned(const void* memory, std::size_t alignment)
{
    return reinterpret_cast<std::uintptr_t>(memory) % alignment == 0;
}

} // namespace

TEST(Arena, ServesManySizesAlignedAndApartAndReusesWhatIsFreed)
{
    Arena arena;
    struct Request {
        std::size_t bytes;
        std::size_t alignment;
    };
    // Small, odd, a cache line, more than a block holds at its end, beyond what it serves, over-aligned.
    const std::vector<Request> requests{{1, 1}, {24, 8}, {64, 64}, {1560, 8}, {16384, 16}, {100000, 16}, {256, 256}};
    std::vector<void*> held;
    for (int round = 0; round < 300; ++round) {
        for (const Request& request : requests) {
            void* memory = arena.allocate(request.bytes, request.alignment);
            ASSERT_TRUE(aligned(memory, request.alignment));
            std::memset(memory, round & 0xff, request.bytes);
            held.push_back(memory);
        }
    }
    // Each block was filled with its round number, cut to a byte, and i / 7 gives that round back.
    // A later block written over either end would change the value.
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Request& request = requests[i % requests.size()];
        const auto* bytes = static_cast<const unsigned char*>(held[i]);
        ASSERT_EQ(bytes[0], bytes[request.bytes - 1]);
        ASSERT_EQ(bytes[0], (i / requests.size()) & 0xff) << "overlapping memory";
    }

    // Sizes 1560 and 1540 round to the same place size, so a pooled arena gives the freed block
    // back.
    arena.deallocate(held[3], requests[3].bytes, requests[3].alignment);
    void* again = arena.allocate(1540, 8);
    if (Arena::POOLED) {
        EXPECT_EQ(again, held[3]) << "a freed place of the same rounded size";
    }
    arena.deallocate(again, 1540, 8);
    // Block 3 was already freed above, and freeing it again here would be a double release.
    for (std::size_t i = 0; i < held.size(); ++i)
        if (i != 3)
            arena.deallocate(held[i], requests[i % requests.size()].bytes, requests[i % requests.size()].alignment);
}

TEST(Arena, LastsAsLongAsWhatWasMadeInIt)
{
    auto arena = std::make_shared<Arena>();
    const std::weak_ptr<Arena> watch = arena;
    auto lump = std::allocate_shared<Lump<1000, 64>>(ArenaAllocator<Lump<1000, 64>>(arena));
    // An allocator with no arena still works, and its vector outlives the arena below.
    std::vector<int, ArenaAllocator<int>> numbers(ArenaAllocator<int>(nullptr));
    numbers.assign(1000, 7);
    // The shared object's control block keeps a copy of its allocator, and so the arena. Releasing
    // the lump drops that last owner.
    arena.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(aligned(lump.get(), 64));
    lump.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(numbers[999], 7);
}
