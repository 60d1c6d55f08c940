/*
 * Keeps a timer's state and runs its callbacks, while the loop's heap holds its due time. `fire`
 * counts a tick, runs the tick callback and, at the count, stops and runs the completion. After
 * each callback it checks whether the timer still exists.
 */
#include "platform/core/Timer.h"

#include "platform/core/EventLoop.h"
#include "platform/core/TimerHeap.h"

#include <utility>

namespace platform {

namespace {

/// Runs a callback from the stack, since it may replace itself or destroy its timer.
void run(Timer::Callback& slot, const bool& destroyed)
{
    if (!slot)
        return;
    Timer::Callback callback = std::exchange(slot, nullptr);
    callback();
    // A slot filled meanwhile holds a replacement, which must win over the old callback.
    if (!destroyed && !slot)
        slot = std::move(callback);
}

} // namespace

Timer::Timer(EventLoop& loop, const Object& owner, double period, int count, Callback tick)
    : _loop(loop), _owner(owner), _period(period), _count(count), _tick(std::move(tick))
{
}

Timer::~Timer()
{
    stop();
    if (_destroyed)
        *_destroyed = true;
}

void Timer::start()
{
    if (!running())
        _loop._timers->insert(*this, _loop.clock_time() + safe_period());
}

void Timer::stop()
{
    if (running())
        _loop._timers->remove(*this);
}

void Timer::reset()
{
    stop();
    _ticks = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::set_period(double period)
{
    _period = period;
    if (running()) {
        stop();
        start();
    }
}

void Timer::fire()
{
    const auto hold = _owner.keep_alive();
    // Lives on the stack, so it can still be read after the destructor has set it.
    bool destroyed = false;
    _destroyed = &destroyed;

    if (_ticks < std::numeric_limits<int>::max())
        ++_ticks;
    run(_tick, destroyed);
    // Checked after the tick, so a `reset` made there prevents completion. Stopping first lets the
    // completion call `start`, which ignores a running timer.
    if (!destroyed && count_reached()) {
        stop();
        run(_complete, destroyed);
    }
    if (!destroyed)
        _destroyed = nullptr;
}

} // namespace platform
