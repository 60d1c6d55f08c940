#include "platform/core/Arena.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace platform {

Arena::~Arena()
{
    for (void* block : _blocks)
        munmap(block, BLOCK);
}

bool Arena::served(std::size_t bytes, std::size_t alignment)
{
    return POOLED && bytes <= LARGEST && alignment <= GRAIN;
}

void* Arena::allocate(std::size_t bytes, std::size_t alignment)
{
    if (!served(bytes, alignment))
        return ::operator new(bytes, std::align_val_t(alignment));

    const std::size_t size = bytes == 0 ? GRAIN : (bytes + GRAIN - 1) / GRAIN * GRAIN;
    Free*& free = _free[size / GRAIN - 1];
    if (Free* reused = free) {
        free = reused->next;
        return reused;
    }
    if (static_cast<std::size_t>(_end - _next) < size)
        add_block();
    void* memory = _next;
    _next += size;
    return memory;
}

void Arena::deallocate(void* memory, std::size_t bytes, std::size_t alignment) noexcept
{
    if (!served(bytes, alignment)) {
        ::operator delete(memory, std::align_val_t(alignment));
        return;
    }
    const std::size_t size = bytes == 0 ? GRAIN : (bytes + GRAIN - 1) / GRAIN * GRAIN;
    Free*& free = _free[size / GRAIN - 1];
    free = ::new (memory) Free{free};
}

void* Arena::allocate(Arena* arena, std::size_t bytes, std::size_t alignment)
{
    return arena ? arena->allocate(bytes, alignment) : ::operator new(bytes, std::align_val_t(alignment));
}

void Arena::deallocate(Arena* arena, void* memory, std::size_t bytes, std::size_t alignment) noexcept
{
    if (arena)
        arena->deallocate(memory, bytes, alignment);
    else
        ::operator delete(memory, std::align_val_t(alignment));
}

void Arena::add_block()
{
    _blocks.reserve(_blocks.size() + 1);
    // Twice the size, so that an aligned block lies inside; the rest goes back at once.
    const std::size_t span = 2 * BLOCK;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    // Moving along the mapping rather than making a pointer of a number keeps what the compiler knows of it.
    auto* const start = static_cast<std::byte*>(mapped);
    const std::size_t lead = (BLOCK - reinterpret_cast<std::uintptr_t>(mapped) % BLOCK) % BLOCK;
    std::byte* const block = start + lead;
    if (lead > 0)
        munmap(start, lead);
    if (const std::size_t tail = span - lead - BLOCK; tail > 0)
        munmap(block + BLOCK, tail);
    // Only a hint: without huge pages the arena works the same, only slower.
    madvise(block, BLOCK, MADV_HUGEPAGE);

    _blocks.push_back(block);
    _next = block;
    _end = _next + BLOCK;
}

} // namespace platform
