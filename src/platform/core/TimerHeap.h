#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Timer;

/// The running timers of one loop, by due time and then by start order. Each running timer holds a slot that
/// tracks its position, so stopping one leaves nothing behind and reordering the heap touches no timer.
///
/// The few that are due next wait in a sorted list ahead of the heap. Knowing them in advance lets their memory be
/// fetched while others fire: with tens of thousands of timers, waiting for it would be much of a tick's cost.
class TimerHeap {
public:
    TimerHeap() = default;
    TimerHeap(const TimerHeap&) = delete;
    TimerHeap& operator=(const TimerHeap&) = delete;
    ~TimerHeap();

    void insert(Timer& timer, double due);
    void remove(Timer& timer);

    double next_due() const { return _imminent.empty() ? std::numeric_limits<double>::infinity() : _imminent[0].due; }
    /// Schedules the earliest timer's next tick, then fires it.
    void fire_next(double now);

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::size_t slot;

        bool before(const Entry& other) const { return due < other.due || (due == other.due && order < other.order); }
    };

    void schedule(const Entry& entry);
    /// Tops the list up from the heap.
    void refill();
    void push(const Entry& entry);
    void erase(std::size_t position);
    /// Puts `entry` where it belongs, starting from the free place `position`.
    void sift(std::size_t position, Entry entry);
    void place(std::size_t position, const Entry& entry);

    std::vector<Entry> _imminent;          ///< Sorted, and all before any entry of the heap. Full unless that is empty.
    std::vector<Entry> _entries;           ///< The heap.
    std::vector<Timer*> _timers;           ///< By slot.
    std::vector<std::uint32_t> _positions; ///< By slot: in the heap, or `IMMINENT`.
    std::vector<std::size_t> _freeSlots;
    std::uint64_t _nextOrder = 0;
};

} // namespace platform
