#include "platform/core/TimerHeap.h"

#include "platform/core/Timer.h"

#include <algorithm>

namespace platform {

namespace {

/// The dead are swept once they outnumber the living and there are at least this many of them.
constexpr std::size_t SWEEP_FLOOR = 1024;
/// A queue gives back the memory it has read once that is half of it and at least this many entries.
constexpr std::size_t SHIFT_FLOOR = 256;

constexpr std::size_t IMMINENT_COUNT = 12;
/// A timer is fetched as it joins the list. By this rank it has arrived, and tells which owner to fetch.
constexpr std::size_t OWNER_RANK = 6;
/// How far down its queue the slot of a coming timer is fetched.
constexpr std::size_t SLOT_AHEAD = 8;
/// An owner's size is not known here. This covers the large ones, which are those that come in crowds.
constexpr std::size_t OWNER_BYTES = 1536;

/// A hint, which may name memory that is not ours.
void prefetch(const void* start, std::size_t bytes)
{
    constexpr std::size_t CACHE_LINE = 64;
    for (std::size_t offset = 0; offset < bytes + CACHE_LINE; offset += CACHE_LINE)
        __builtin_prefetch(static_cast<const char*>(start) + offset);
}

} // namespace

TimerHeap::~TimerHeap()
{
    for (const Slot& slot : _slots)
        if (slot.timer)
            slot.timer->_slot = Timer::STOPPED;
}

void TimerHeap::insert(Timer& timer, double due)
{
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const std::uint32_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    const std::uint64_t order = _nextOrder++;
    _slots[slot].timer = &timer;
    _slots[slot].order = order;
    timer._slot = slot;
    ++_running;
    schedule({due, order, slot}, timer.safe_period());
}

void TimerHeap::remove(Timer& timer)
{
    const auto slot = static_cast<std::uint32_t>(timer._slot);
    const std::uint32_t source = _slots[slot].source;
    const bool atFront = source != IMMINENT && front(source).slot == slot && front(source).order == _slots[slot].order;

    _slots[slot] = {};
    _freeSlots.push_back(slot);
    timer._slot = Timer::STOPPED;
    --_running;
    if (source == IMMINENT) {
        _imminent.erase(std::ranges::find(_imminent, slot, &Entry::slot));
        refill();
        return;
    }
    ++_dead;
    if (atFront)
        settle(source);
    sweep();
}

void TimerHeap::fire_next(double now)
{
    Entry entry = _imminent.front();
    _imminent.erase(_imminent.begin());
    refill();
    if (_imminent.size() > OWNER_RANK)
        prefetch(&_slots[_imminent[OWNER_RANK].slot].timer->_owner, OWNER_BYTES);

    Timer& timer = *_slots[entry.slot].timer;
    const double period = timer.safe_period();
    // Keep the rhythm through small delays, but never owe a tick.
    entry.due = entry.due + period > now ? entry.due + period : now + period;
    schedule(entry, period);
    timer.fire();
}

void TimerHeap::schedule(const Entry& entry, double period)
{
    if (_imminent.size() == IMMINENT_COUNT) {
        if (_imminent.back().before(entry)) {
            store(entry, period);
            return;
        }
        const Entry last = _imminent.back();
        _imminent.pop_back();
        store(last, _slots[last.slot].timer->safe_period());
    }
    _imminent.insert(std::ranges::upper_bound(_imminent, entry, &Entry::before), entry);
    _slots[entry.slot].source = IMMINENT;
}

void TimerHeap::refill()
{
    if (_fronts.empty())
        return;
    const std::uint32_t source = _fronts[0];
    const Entry& entry = _imminent.emplace_back(front(source));
    _slots[entry.slot].source = IMMINENT;
    prefetch(_slots[entry.slot].timer, sizeof(Timer));
    pop_front(source);
    if (source != HEAP) {
        // Those a little further down the queue will soon be imminent in their turn.
        const Queue& queue = _queues[source];
        if (const std::size_t coming = queue.head + SLOT_AHEAD; coming < queue.entries.size())
            __builtin_prefetch(&_slots[queue.entries[coming].slot]);
    }
}

void TimerHeap::store(const Entry& entry, double period)
{
    if (const std::uint32_t queue = queue_for(period); queue != HEAP)
        append(queue, entry);
    else
        push_heap(entry);
}

void TimerHeap::append(std::uint32_t queue, const Entry& entry)
{
    Queue& target = _queues[queue];
    if (!target.empty() && !target.entries.back().before(entry)) {
        push_heap(entry);
        return;
    }
    const bool wasEmpty = target.empty();
    target.entries.push_back(entry);
    _slots[entry.slot].source = queue;
    if (wasEmpty)
        settle(queue);
}

void TimerHeap::push_heap(const Entry& entry)
{
    _heap.push_back(entry);
    std::ranges::push_heap(_heap, Entry::later);
    _slots[entry.slot].source = HEAP;
    if (_heap.front().order == entry.order)
        settle(HEAP);
}

std::uint32_t TimerHeap::queue_for(double period)
{
    if (_lastQueue < _queues.size() && _queues[_lastQueue].period == period)
        return _lastQueue;
    for (std::uint32_t queue = 0; queue < _queues.size(); ++queue)
        if (_queues[queue].period == period)
            return _lastQueue = queue;
    if (_queues.size() < QUEUE_COUNT) {
        _queues.push_back({.period = period});
        return static_cast<std::uint32_t>(_queues.size() - 1);
    }
    // A period that has gone out of use gives its queue up.
    for (std::uint32_t queue = 0; queue < _queues.size(); ++queue) {
        if (_queues[queue].empty()) {
            _queues[queue].period = period;
            return queue;
        }
    }
    return HEAP;
}

void TimerHeap::pop_front(std::uint32_t source)
{
    drop_front(source);
    settle(source);
}

void TimerHeap::drop_front(std::uint32_t source)
{
    if (source == HEAP) {
        std::ranges::pop_heap(_heap, Entry::later);
        _heap.pop_back();
        return;
    }
    Queue& queue = _queues[source];
    ++queue.head;
    if (queue.empty()) {
        queue.entries.clear();
        queue.head = 0;
    } else if (queue.head >= SHIFT_FLOOR && 2 * queue.head >= queue.entries.size()) {
        queue.entries.erase(queue.entries.begin(), queue.entries.begin() + static_cast<std::ptrdiff_t>(queue.head));
        queue.head = 0;
    }
}

void TimerHeap::settle(std::uint32_t source)
{
    while (!source_empty(source) && !live(front(source))) {
        drop_front(source);
        --_dead;
    }
    if (source_empty(source)) {
        if (_frontPositions[source] != ABSENT)
            remove_front(source);
        return;
    }
    if (_frontPositions[source] == ABSENT) {
        _fronts.push_back(source);
        place_front(_fronts.size() - 1, source);
    }
    sift_front(_frontPositions[source]);
}

void TimerHeap::sweep()
{
    if (_dead <= _running || _dead < SWEEP_FLOOR)
        return;
    const auto dead = [this](const Entry& entry) { return !live(entry); };
    for (Queue& queue : _queues) {
        queue.entries.erase(queue.entries.begin(), queue.entries.begin() + static_cast<std::ptrdiff_t>(queue.head));
        queue.head = 0;
        std::erase_if(queue.entries, dead);
    }
    std::erase_if(_heap, dead);
    std::ranges::make_heap(_heap, Entry::later);
    _dead = 0;
    // The fronts were alive, so they are unchanged.
}

void TimerHeap::place_front(std::size_t position, std::uint32_t source)
{
    _fronts[position] = source;
    _frontPositions[source] = static_cast<std::uint32_t>(position);
}

void TimerHeap::sift_front(std::size_t position)
{
    const std::uint32_t source = _fronts[position];
    const Entry& key = front(source);
    while (position > 0 && key.before(front(_fronts[(position - 1) / 2]))) {
        const std::size_t parent = (position - 1) / 2;
        place_front(position, _fronts[parent]);
        position = parent;
    }
    for (std::size_t child = 2 * position + 1; child < _fronts.size(); child = 2 * position + 1) {
        if (child + 1 < _fronts.size() && front(_fronts[child + 1]).before(front(_fronts[child])))
            ++child;
        if (!front(_fronts[child]).before(key))
            break;
        place_front(position, _fronts[child]);
        position = child;
    }
    place_front(position, source);
}

void TimerHeap::remove_front(std::uint32_t source)
{
    const std::uint32_t position = _frontPositions[source];
    const std::uint32_t last = _fronts.back();
    _fronts.pop_back();
    _frontPositions[source] = ABSENT;
    if (position < _fronts.size()) {
        place_front(position, last);
        sift_front(position);
    }
}

} // namespace platform
