#include "platform/core/TimerHeap.h"

#include "platform/core/Timer.h"

#include <algorithm>

namespace platform {

namespace {

/// Four children to a node: half the levels of a binary heap, and siblings share cache lines.
constexpr std::size_t ARITY = 4;

constexpr std::size_t IMMINENT_COUNT = 12;
constexpr std::uint32_t IMMINENT = std::numeric_limits<std::uint32_t>::max();
/// A timer is fetched as it joins the list. By this rank it has arrived, and tells which owner to fetch.
constexpr std::size_t OWNER_RANK = 6;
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
    for (const auto* entries : {&_imminent, &_entries})
        for (const Entry& entry : *entries)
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
    schedule({due, _nextOrder++, timer._slot});
}

void TimerHeap::remove(Timer& timer)
{
    if (const std::uint32_t position = _positions[timer._slot]; position != IMMINENT) {
        erase(position);
    } else {
        _imminent.erase(std::ranges::find(_imminent, timer._slot, &Entry::slot));
        refill();
    }
    _freeSlots.push_back(timer._slot);
    timer._slot = Timer::STOPPED;
}

void TimerHeap::fire_next(double now)
{
    Entry entry = _imminent.front();
    _imminent.erase(_imminent.begin());
    refill();
    if (_imminent.size() > OWNER_RANK)
        prefetch(&_timers[_imminent[OWNER_RANK].slot]->_owner, OWNER_BYTES);

    Timer& timer = *_timers[entry.slot];
    const double period = timer.safe_period();
    // Keep the rhythm through small delays, but never owe a tick.
    entry.due = entry.due + period > now ? entry.due + period : now + period;
    schedule(entry);
    timer.fire();
}

void TimerHeap::schedule(const Entry& entry)
{
    if (_imminent.size() == IMMINENT_COUNT) {
        if (_imminent.back().before(entry)) {
            push(entry);
            return;
        }
        push(_imminent.back());
        _imminent.pop_back();
    }
    _imminent.insert(std::ranges::upper_bound(_imminent, entry, &Entry::before), entry);
    _positions[entry.slot] = IMMINENT;
}

void TimerHeap::refill()
{
    if (_entries.empty())
        return;
    const std::size_t slot = _imminent.emplace_back(_entries.front()).slot;
    prefetch(_timers[slot], sizeof(Timer));
    erase(0);
    _positions[slot] = IMMINENT;
}

void TimerHeap::push(const Entry& entry)
{
    _entries.emplace_back();
    sift(_entries.size() - 1, entry);
}

void TimerHeap::erase(std::size_t position)
{
    const Entry last = _entries.back();
    _entries.pop_back();
    if (position < _entries.size())
        sift(position, last);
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
