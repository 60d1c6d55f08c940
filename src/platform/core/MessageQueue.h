#pragma once

#include "platform/core/EventLoop.h"

#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class ChannelBase;

/// The one road under all the channels that go one way between two threads, so that order holds across channels.
class MessageQueue {
public:
    /// Receiving thread: deliveries run on `loop` from now on, beginning with those that were waiting.
    void open(EventLoop& loop);
    /// Whatever is sent from now on is dropped.
    void close();

    void push(EventLoop::Task delivery);

    /// Every channel made on this queue, in the order made, so that a receiver can walk them all. Channels join and
    /// leave as they are made and unmade, before and after the threads use them.
    std::span<ChannelBase* const> channels() const { return _channels; }

private:
    friend class ChannelBase;

    std::vector<ChannelBase*> _channels;
    std::mutex _mutex;
    std::optional<EventLoop::Poster> _receiver;
    std::vector<EventLoop::Task> _waiting;
    bool _closed = false;
};

} // namespace platform
