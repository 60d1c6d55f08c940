#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Timer;
class TimerHeap;
class VirtualClock;

/// Raised by a loop once for each frame.
struct FrameEvent {
    static constexpr EventType<FrameEvent> FRAME{"frame"};

    /// Milliseconds since the frame before.
    double elapsed = 0;
};

/// One thread's heart: it runs timers, posted work and frame notices, one turn at a time, and owns that thread's time
/// and chance. On the real clock it sleeps when idle; on a `VirtualClock` it moves only when that clock is advanced.
class EventLoop : public EventDispatcher {
    struct Inbox;

public:
    using Task = std::function<void()>;

    /// Posts to a loop from any thread. It may outlive the loop: what it posts then is dropped.
    class Poster {
    public:
        void post(Task task) const;

    private:
        friend class EventLoop;
        explicit Poster(std::shared_ptr<Inbox> inbox) : _inbox(std::move(inbox)) {}

        std::shared_ptr<Inbox> _inbox;
    };

    /// A loop on the real clock.
    explicit EventLoop(std::uint64_t seed = 0);
    explicit EventLoop(VirtualClock& clock, std::uint64_t seed = 0);
    ~EventLoop() override;

    /// Milliseconds since this loop was made.
    double now() const;
    Random& random() { return _random; }
    /// Null on the real clock.
    VirtualClock* virtual_clock() const { return _clock; }

    /// Runs `task` on a later turn, unless `owner` has gone by then.
    void post(const Object& owner, Task task);
    Poster poster() const { return Poster(_inbox); }
    /// Keeps `object` alive to the end of the turn. Whoever drops a reference to something that may be running, or
    /// about to be read, further up the stack hands it over here.
    void retain(std::shared_ptr<const void> object);

    /// Raises one frame notice now: for a loop whose frames follow a display.
    void frame();
    /// After frames have rested, makes the next one count `elapsed` ms from the one before rather than the whole rest,
    /// so that what starts moving then starts from its beginning.
    void resume_frames(double elapsed);
    /// Raises a frame notice every `period` ms, the first one counted from now. Does nothing when already started.
    void start_frames(double period);
    void stop_frames();

    /// Runs the work posted and the timers due at the time of the call. False when there was none.
    bool run_pending();
    /// Real clock: sleeps until there is something to run, `limit` ms at most.
    void wait(double limit);
    /// Milliseconds until the next timer is due: 0 when one is late, a long time when there is none.
    double time_to_next_timer() const;
    bool has_posted() const;
    /// Called, from whichever thread posts, after each post: for a loop that sleeps in another waiting call, such as a
    /// window system's, and must be woken there. Empty to stop.
    void set_waker(std::function<void()> waker);
    /// Real clock: runs until `quit`.
    void run();
    void quit() { _quit = true; }
    /// Runs, on either clock, until `done` holds or `limit` ms have passed, and tells whether it holds.
    bool run_until(const std::function<bool()>& done, double limit);

private:
    friend class Timer;
    friend class VirtualClock;

    EventLoop(VirtualClock* clock, std::uint64_t seed);

    /// The clock's own reading, which timers are scheduled on.
    double clock_time() const;
    bool run_posted();
    bool run_timers();
    void end_turn();

    VirtualClock* _clock;
    double _origin;
    double _lastFrame = 0;
    bool _quit = false;
    Random _random;
    std::shared_ptr<Inbox> _inbox;
    std::unique_ptr<TimerHeap> _timers;
    std::unique_ptr<Timer> _frameTimer;
    std::vector<std::shared_ptr<const void>> _retained;
};

} // namespace platform
