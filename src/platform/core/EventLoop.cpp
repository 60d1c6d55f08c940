/*
 * Runs one thread's work in turns: the posted tasks first, then the timers that are due, with
 * retained objects let go after each. Other threads hand in work through the inbox, which has its
 * own mutex and may outlive the loop. Frames are the ticks of an ordinary timer, raised as events.
 * On the real clock the loop sleeps on the inbox's condition variable, so that a post wakes it; on
 * a virtual one, `run_until` advances the clock instead.
 */
#include "platform/core/EventLoop.h"

#include "platform/core/Timer.h"
#include "platform/core/TimerHeap.h"
#include "platform/core/VirtualClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace platform {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Keeps a sleep's deadline far from the clock's overflow.
constexpr double LONGEST_SLEEP = 3'600'000;
/// How often `run_until` looks at its condition while nothing happens.
constexpr double CONDITION_STEP = 5;

} // namespace

struct EventLoop::Inbox {
    // Guards the queue, `closed` and `waker`.
    std::mutex mutex;
    std::condition_variable arrival;
    std::deque<Task> tasks;
    /// Mirrors `tasks.size()`, so that an idle turn takes no lock.
    std::atomic<std::size_t> waiting = 0;
    bool closed = false;
    std::function<void()> waker;

    Task take()
    {
        const std::lock_guard lock(mutex);
        // The empty task also tells the destructor's loop that the queue is drained.
        if (tasks.empty())
            return {};
        Task task = std::move(tasks.front());
        tasks.pop_front();
        waiting = tasks.size();
        return task;
    }
};

// The waker runs with the mutex held, so it must neither post nor set a waker: either would lock
// the mutex twice.
void EventLoop::Poster::post(Task task) const
{
    const std::lock_guard lock(_inbox->mutex);
    if (_inbox->closed)
        return;
    _inbox->tasks.push_back(std::move(task));
    _inbox->waiting = _inbox->tasks.size();
    _inbox->arrival.notify_one();
    // Under the lock, so that the waker is never called once it has been taken away.
    if (_inbox->waker)
        _inbox->waker();
}

EventLoop::EventLoop(std::uint64_t seed) : EventLoop(nullptr, seed) {}

EventLoop::EventLoop(VirtualClock& clock, std::uint64_t seed) : EventLoop(&clock, seed) {}

// `_clock` must be declared before `_origin`, whose first value is read through it.
EventLoop::EventLoop(VirtualClock* clock, std::uint64_t seed)
    : _clock(clock), _origin(clock_time()), _random(seed), _inbox(std::make_shared<Inbox>()),
      _timers(std::make_unique<TimerHeap>()), _frameTimer(std::make_unique<Timer>(*this, *this))
{
    _frameTimer->on_tick([this] { frame(); });
    if (_clock)
        _clock->attach(*this);
}

EventLoop::~EventLoop()
{
    // What these hold may still stop timers or retain more as it dies.
    {
        const std::lock_guard lock(_inbox->mutex);
        // Closed before draining, so that a task whose captures post as they die adds nothing. The
        // tasks left are destroyed without being run.
        _inbox->closed = true;
    }
    while (_inbox->take()) {
    }
    remove_listeners();
    end_turn();
    if (_clock)
        _clock->detach(*this);
}

double EventLoop::clock_time() const
{
    return _clock ? _clock->now() : Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double EventLoop::now() const
{
    return clock_time() - _origin;
}

void EventLoop::post(const Object& owner, Task task)
{
    poster().post(guarded(owner, std::move(task)));
}

void EventLoop::retain(std::shared_ptr<const void> object)
{
    if (object)
        _retained.push_back(std::move(object));
}

void EventLoop::end_turn()
{
    // Each object leaves the vector before it dies, because its destructor may retain another; the
    // loop then releases that one too.
    while (!_retained.empty()) {
        const auto last = std::move(_retained.back());
        _retained.pop_back();
    }
}

void EventLoop::frame()
{
    const double time = now();
    // Frames at 100 and 116 ms give an `elapsed` of 16. The new time is stored before any listener
    // runs.
    emit(FrameEvent::FRAME, {time - std::exchange(_lastFrame, time)});
    end_turn();
}

void EventLoop::resume_frames(double elapsed)
{
    // At 5000 ms with an `elapsed` of 16 this stores 4984, so a frame raised at once counts 16 ms.
    _lastFrame = now() - elapsed;
}

void EventLoop::start_frames(double period)
{
    if (_frameTimer->running())
        return;
    _lastFrame = now();
    _frameTimer->set_period(period);
    _frameTimer->start();
}

void EventLoop::stop_frames()
{
    _frameTimer->stop();
}

bool EventLoop::run_posted()
{
    // Counted once, so that tasks which post more tasks cannot hold up the timers; the new ones
    // wait for the next call.
    const std::size_t count = _inbox->waiting;
    for (std::size_t i = 0; i < count; ++i) {
        if (const Task task = _inbox->take())
            task();
        end_turn();
    }
    return count > 0;
}

bool EventLoop::run_timers()
{
    // Read once: a timer that falls due while others run waits for the next call.
    const double time = clock_time();
    bool ran = false;
    while (_timers->next_due() <= time) {
        _timers->fire_next(time);
        end_turn();
        ran = true;
    }
    return ran;
}

bool EventLoop::run_pending()
{
    end_turn();
    const bool posted = run_posted();
    // The timers stand first in the expression, since after a true `posted` they would be skipped.
    return run_timers() || posted;
}

void EventLoop::wait(double limit)
{
    // With a limit of 5 ms and a timer due in 2, it sleeps for 2.
    const double sleep = std::min({limit, _timers->next_due() - clock_time(), LONGEST_SLEEP});
    if (sleep <= 0)
        return;
    std::unique_lock lock(_inbox->mutex);
    // The condition catches a task posted before the lock was taken, and sends a spurious wake
    // back to sleep.
    _inbox->arrival.wait_for(lock, Milliseconds(sleep), [this] { return !_inbox->tasks.empty(); });
}

double EventLoop::time_to_next_timer() const
{
    return std::clamp(_timers->next_due() - clock_time(), 0.0, LONGEST_SLEEP);
}

bool EventLoop::has_posted() const
{
    return _inbox->waiting > 0;
}

void EventLoop::set_waker(std::function<void()> waker)
{
    // The lock waits out a call to the old waker, so what that one uses may go once this returns.
    const std::lock_guard lock(_inbox->mutex);
    _inbox->waker = std::move(waker);
}

void EventLoop::run()
{
    while (!_quit) {
        wait(LONGEST_SLEEP);
        run_pending();
    }
    // Cleared on the way out, so that the loop can be run again. A `quit` made before `run` ends
    // it at once.
    _quit = false;
}

bool EventLoop::run_until(const std::function<bool()>& done, double limit)
{
    // `done` is asked before the time is looked at, so even a limit of 0 checks it once. A limit
    // of 12 ms advances a virtual clock by 5, 5 and 2.
    const double deadline = now() + limit;
    while (!done()) {
        const double left = deadline - now();
        if (left <= 0)
            return false;
        if (_clock) {
            _clock->advance(std::min(left, CONDITION_STEP));
        } else {
            wait(std::min(left, CONDITION_STEP));
            run_pending();
        }
    }
    return true;
}

} // namespace platform
