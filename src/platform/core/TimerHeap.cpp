#include "platform/core/TimerHeap.h"

#include "platform/core/Timer.h"

#include <algorithm>

namespace platform {

namespace {

/// Four children to a node: half the levels of a binary heap, and siblings share cache lines.
constexpr std::size_t ARITY = 4;

} // namespace

TimerHeap::~TimerHeap()
{
    for (const Entry& entry : _entries)
        _timers[entry.slot]->_slot = Timer::STOPPED;
}

void TimerHeap::insert(Timer& timer, double due)
{
    if (_freeSlots.empty()) {
        _freeSlots.push_back(_timers.size());
        _timers.emplace_back();
        _positions.emplace_back();
    }
    timer._slot = _freeSlots.back();
    _freeSlots.pop_back();
    _timers[timer._slot] = &timer;
    _entries.emplace_back();
    sift(_entries.size() - 1, {due, _nextOrder++, timer._slot});
}

void TimerHeap::remove(Timer& timer)
{
    const std::size_t position = _positions[timer._slot];
    const Entry last = _entries.back();
    _entries.pop_back();
    if (position < _entries.size())
        sift(position, last);
    _freeSlots.push_back(timer._slot);
    timer._slot = Timer::STOPPED;
}

void TimerHeap::fire_next(double now)
{
    Entry entry = _entries.front();
    Timer& timer = *_timers[entry.slot];
    const double period = timer.safe_period();
    // Keep the rhythm through small delays, but never owe a tick.
    entry.due = entry.due + period > now ? entry.due + period : now + period;
    sift(0, entry);
    timer.fire();
}

void TimerHeap::sift(std::size_t position, Entry entry)
{
    while (position > 0 && entry.before(_entries[(position - 1) / ARITY])) {
        const std::size_t parent = (position - 1) / ARITY;
        place(position, _entries[parent]);
        position = parent;
    }
    for (std::size_t first = position * ARITY + 1; first < _entries.size(); first = position * ARITY + 1) {
        std::size_t earliest = first;
        const std::size_t end = std::min(first + ARITY, _entries.size());
        for (std::size_t child = first + 1; child < end; ++child)
            if (_entries[child].before(_entries[earliest]))
                earliest = child;
        if (!_entries[earliest].before(entry))
            break;
        place(position, _entries[earliest]);
        position = earliest;
    }
    place(position, entry);
}

void TimerHeap::place(std::size_t position, const Entry& entry)
{
    _entries[position] = entry;
    _positions[entry.slot] = static_cast<std::uint32_t>(position);
}

} // namespace platform
