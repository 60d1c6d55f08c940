/*
 * Moves a simulated time from one due timer to the next, and at each stop runs the attached loops
 * in turn until a whole round finds no work.
 */
#include "platform/core/VirtualClock.h"

#include "platform/core/EventLoop.h"
#include "platform/core/TimerHeap.h"

#include <algorithm>
#include <limits>

namespace platform {

void VirtualClock::advance(double duration)
{
    const double end = _now + duration;
    settle();
    for (double due = next_due(); due <= end; due = next_due()) {
        // An overdue timer, or a callback that calls advance itself, must not turn the time back.
        _now = std::max(_now, due);
        settle();
    }
    _now = std::max(_now, end);
}

void VirtualClock::settle()
{
    for (bool busy = true; busy;) {
        busy = false;
        // By index: a turn may start or end a loop.
        for (std::size_t i = 0; i < _loops.size(); ++i) // NOLINT(modernize-loop-convert)
            busy |= _loops[i]->run_pending();
    }
}

void VirtualClock::detach(EventLoop& loop)
{
    std::erase(_loops, &loop);
}

double VirtualClock::next_due() const
{
    double due = std::numeric_limits<double>::infinity();
    for (const EventLoop* loop : _loops)
        due = std::min(due, loop->_timers->next_due());
    return due;
}

} // namespace platform
