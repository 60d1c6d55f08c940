#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace platform {

class EventLoop;
class Object;

/// Ticks every `period` ms, `count` times or, with a count of 0, for ever. The last tick is followed by the completion.
/// Timers due at the same moment fire in start order, and a late tick is not replayed.
///
/// A timer lives no longer than its owner, which is kept alive through the callbacks when it is shared. A timer may be
/// stopped, restarted or destroyed from its own callbacks. It must not be started once its loop is gone.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer(EventLoop& loop, const Object& owner, double period = 0, int count = 0, Callback tick = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void on_tick(Callback callback) { _tick = std::move(callback); }
    void on_complete(Callback callback) { _complete = std::move(callback); }

    /// The next tick comes a whole period from now. Does nothing when already running.
    void start();
    /// Keeps the ticks counted.
    void stop();
    /// Stops, and forgets the ticks counted.
    void reset();
    /// `reset`, then `start`.
    void restart();
    bool running() const { return _slot != STOPPED; }

    double period() const { return _period; }
    /// A running timer starts its period again. Anything below a millisecond, and NaN, runs as one millisecond.
    void set_period(double period);
    int count() const { return _count; }
    /// A running timer whose new count is already reached completes after its next tick.
    void set_count(int count) { _count = count; }
    /// Ticks since the last reset, the one under way included.
    int ticks() const { return _ticks; }

private:
    friend class TimerHeap;

    static constexpr std::size_t STOPPED = std::numeric_limits<std::size_t>::max();

    double safe_period() const { return _period >= 1 ? _period : 1; }
    bool count_reached() const { return _count > 0 && _ticks >= _count; }
    void fire();

    EventLoop& _loop;
    const Object& _owner;
    double _period;
    int _count;
    int _ticks = 0;
    std::size_t _slot = STOPPED;
    /// While a callback runs: where to tell `fire` that the timer was destroyed under it.
    bool* _destroyed = nullptr;
    Callback _tick;
    Callback _complete;
};

} // namespace platform
