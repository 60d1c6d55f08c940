#pragma once

#include "platform/core/EventLoop.h"

#include <mutex>
#include <optional>
#include <vector>

namespace platform {

/// The one road under all the channels that go one way between two threads, so that order holds across channels.
class MessageQueue {
public:
    /// Receiving thread: deliveries run on `loop` from now on, beginning with those that were waiting.
    void open(EventLoop& loop);
    /// Whatever is sent from now on is dropped.
    void close();

    void push(EventLoop::Task delivery);

private:
    std::mutex _mutex;
    std::optional<EventLoop::Poster> _receiver;
    std::vector<EventLoop::Task> _waiting;
    bool _closed = false;
};

} // namespace platform
