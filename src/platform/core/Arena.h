#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

/// Memory for a crowd of objects that are reached in no particular order, such as the entities of a world. It comes
/// in large aligned blocks that the system may back with huge pages. Going from one object to another then seldom
/// misses the processor's cache of address translations; among tens of thousands of objects on small pages, those
/// misses cost more than the memory itself. What is freed is kept for objects of the same size.
///
/// For one thread. Under the address sanitizer it hands every request to the ordinary allocator, which checks them.
class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    /// False when the address sanitizer checks every allocation.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool POOLED = false;
#elif defined(__has_feature)
    static constexpr bool POOLED = !__has_feature(address_sanitizer);
#else
    static constexpr bool POOLED = true;
#endif

    void* allocate(std::size_t bytes, std::size_t alignment);
    void deallocate(void* memory, std::size_t bytes, std::size_t alignment) noexcept;

    /// The same, with the ordinary allocator when there is no arena.
    static void* allocate(Arena* arena, std::size_t bytes, std::size_t alignment);
    static void deallocate(Arena* arena, void* memory, std::size_t bytes, std::size_t alignment) noexcept;

private:
    /// The size of a huge page, which a block fills exactly.
    static constexpr std::size_t BLOCK = std::size_t{2} << 20;
    /// Sizes are rounded up to a cache line, which is also the largest alignment served here.
    static constexpr std::size_t GRAIN = 64;
    /// Beyond this, objects go to the ordinary allocator.
    static constexpr std::size_t LARGEST = 16384;

    struct Free {
        Free* next;
    };

    static bool served(std::size_t bytes, std::size_t alignment);
    void add_block();

    std::vector<void*> _blocks;
    std::array<Free*, LARGEST / GRAIN> _free{};
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
};

/// Gives an arena's memory to `std::allocate_shared` and the standard containers. Every copy keeps the arena alive, so
/// it lasts as long as anything made in it. Without an arena it uses the ordinary allocator.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(std::shared_ptr<Arena> arena) : _arena(std::move(arena)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) // NOLINT(google-explicit-constructor): rebinding is implicit
        : _arena(other._arena)
    {
    }

    T* allocate(std::size_t count)
    {
        return static_cast<T*>(Arena::allocate(_arena.get(), count * sizeof(T), alignof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept
    {
        Arena::deallocate(_arena.get(), memory, count * sizeof(T), alignof(T));
    }

    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const
    {
        return _arena == other._arena;
    }

private:
    template <class U>
    friend class ArenaAllocator;

    std::shared_ptr<Arena> _arena;
};

} // namespace platform
