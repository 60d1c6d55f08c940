#pragma once

#include "platform/core/EventLoop.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

struct WorkerEvent {
    /// The worker's program has been made and its loop is about to run.
    static constexpr EventType<WorkerEvent> RUNNING{"running"};
};

/// A background thread with an event loop of its own. When the parent loop is on a virtual clock no thread is made:
/// the worker's loop joins that clock, and the code on either side cannot tell.
class Worker : public EventDispatcher {
public:
    /// Called on the new thread to make its program, which lives until the worker stops and dies on that thread.
    using Entry = std::function<std::shared_ptr<void>(EventLoop&)>;

    /// Starts at once. `seed` seeds the new loop's random source.
    Worker(EventLoop& parent, std::uint64_t seed, Entry entry);
    ~Worker() override;

    /// Lets the worker finish the work already posted to it, destroys its program and waits for the thread to end.
    void stop();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace platform
