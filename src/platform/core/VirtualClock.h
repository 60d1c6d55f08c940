#pragma once

#include <vector>

namespace platform {

class EventLoop;

/// Time that moves only when told to. All the loops made on one such clock run on the caller's thread, in a fixed
/// order, so a whole game is repeatable and an hour of it takes seconds. It must outlive its loops.
class VirtualClock {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    double now() const { return _now; }
    /// Runs everything that falls within the next `duration` ms, each thing at its own time.
    void advance(double duration);
    /// Runs what is posted or due, and what that posts in turn, without moving the time.
    void settle();

private:
    friend class EventLoop;

    void attach(EventLoop& loop) { _loops.push_back(&loop); }
    void detach(EventLoop& loop);
    double next_due() const;

    double _now = 0;
    std::vector<EventLoop*> _loops;
};

} // namespace platform
