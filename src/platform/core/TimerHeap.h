#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Timer;

/// The running timers of one loop, by due time and then by start order. Each running timer holds a slot that
/// tracks its position, so stopping one leaves nothing behind and reordering the heap touches no timer.
class TimerHeap {
public:
    TimerHeap() = default;
    TimerHeap(const TimerHeap&) = delete;
    TimerHeap& operator=(const TimerHeap&) = delete;
    ~TimerHeap();

    void insert(Timer& timer, double due);
    void remove(Timer& timer);

    double next_due() const { return _entries.empty() ? std::numeric_limits<double>::infinity() : _entries[0].due; }
    /// Schedules the earliest timer's next tick, then fires it.
    void fire_next(double now);

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::size_t slot;

        bool before(const Entry& other) const { return due < other.due || (due == other.due && order < other.order); }
    };

    /// Puts `entry` where it belongs, starting from the free place `position`.
    void sift(std::size_t position, Entry entry);
    void place(std::size_t position, const Entry& entry);

    std::vector<Entry> _entries;
    std::vector<Timer*> _timers;           ///< By slot.
    std::vector<std::uint32_t> _positions; ///< By slot.
    std::vector<std::size_t> _freeSlots;
    std::uint64_t _nextOrder = 0;
};

} // namespace platform
