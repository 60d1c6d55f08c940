#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Timer;

/// The running timers of one loop, by due time and then by start order.
///
/// Nearly every timer ticks on one of a few periods, and a tick puts it back a whole period later: behind every timer
/// of that period that ticked before it. So each common period keeps its timers in a queue that stays sorted by being
/// appended to, and the earliest of the queues' fronts comes next. What would break a queue's order (a late tick, an
/// uncommon period) goes to a heap beside them. With tens of thousands of timers, a single heap would wait for memory
/// at every level of every sift; a queue is read in order.
///
/// The few that are due next wait in a sorted list ahead of the rest. Knowing them in advance lets their memory be
/// fetched while others fire.
///
/// A stopped timer's entry is left where it is, dead, and dropped once it reaches a front or when the dead outnumber
/// the living.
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
        std::uint32_t slot;

        bool before(const Entry& other) const { return due < other.due || (due == other.due && order < other.order); }
        /// For the standard heap, which keeps its greatest first.
        static bool later(const Entry& a, const Entry& b) { return b.before(a); }
    };

    /// The timers of one period, in firing order from `head`.
    struct Queue {
        double period = 0;
        std::vector<Entry> entries;
        std::size_t head = 0;

        bool empty() const { return head == entries.size(); }
    };

    /// Where a running timer's live entry is. Other entries naming the slot, with another order, are dead.
    struct Slot {
        Timer* timer = nullptr;
        std::uint64_t order : 56 = 0;
        std::uint64_t source : 8 = 0;
    };

    /// Periods beyond this many share the heap.
    static constexpr std::uint32_t QUEUE_COUNT = 32;
    /// The heap's number as a source, after the queues'.
    static constexpr std::uint32_t HEAP = QUEUE_COUNT;
    static constexpr std::uint32_t IMMINENT = HEAP + 1;
    static_assert(IMMINENT < 256, "a slot keeps its source in a byte");

    bool live(const Entry& entry) const { return _slots[entry.slot].order == entry.order; }
    const Entry& front(std::uint32_t source) const
    {
        return source == HEAP ? _heap.front() : _queues[source].entries[_queues[source].head];
    }
    bool source_empty(std::uint32_t source) const { return source == HEAP ? _heap.empty() : _queues[source].empty(); }

    void schedule(const Entry& entry, double period);
    /// Tops the list of the imminent up from the queues and the heap.
    void refill();
    /// Puts an entry behind the imminent ones.
    void store(const Entry& entry, double period);
    void append(std::uint32_t queue, const Entry& entry);
    void push_heap(const Entry& entry);
    /// The queue for `period`, or `HEAP` when there is none to spare.
    std::uint32_t queue_for(double period);
    void pop_front(std::uint32_t source);
    /// Leaves the fronts as they were.
    void drop_front(std::uint32_t source);
    /// Drops the dead at the front of `source`, then puts it in its place among the fronts.
    void settle(std::uint32_t source);
    void sweep();

    // The sources with a live front, as a heap on their fronts.
    void place_front(std::size_t position, std::uint32_t source);
    void sift_front(std::size_t position);
    void remove_front(std::uint32_t source);

    static constexpr std::uint32_t ABSENT = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::array<std::uint32_t, QUEUE_COUNT + 1> absent_everywhere()
    {
        std::array<std::uint32_t, QUEUE_COUNT + 1> positions{};
        positions.fill(ABSENT);
        return positions;
    }

    std::vector<Entry> _imminent; ///< Sorted, and all before any other. Full unless there is no other.
    std::vector<Queue> _queues;
    std::vector<Entry> _heap;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _fronts;
    /// By source: the place in `_fronts`, or `ABSENT`.
    std::array<std::uint32_t, QUEUE_COUNT + 1> _frontPositions = absent_everywhere();
    std::uint32_t _lastQueue = 0; ///< The one found last, which is likely to be asked for again.
    std::uint64_t _nextOrder = 1;
    std::size_t _running = 0;
    std::size_t _dead = 0;
};

} // namespace platform
