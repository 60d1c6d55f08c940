#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/MessageQueue.h"

#include <deque>
#include <memory>
#include <string_view>
#include <utility>

namespace platform {

/// A named one-way channel that carries copies of a `T` over a queue, which must outlive it. The receiving thread
/// attaches its handlers and then opens the queue; what reaches a channel with no handler waits for the first one.
template <class T>
class Channel {
public:
    Channel(std::string_view name, MessageQueue& queue) : _name(name), _queue(queue) {}

    std::string_view name() const { return _name; }

    /// Sending thread.
    void send(T value = {}) const
    {
        _queue.push([end = _end, value = std::move(value)]() mutable { end->deliver(std::move(value)); });
    }

    /// Receiving thread. `handler` is a method of `owner` or a function, and takes a `const T&` or nothing.
    template <class Owner, class Handler>
    void receive(Owner& owner, Handler handler) const
    {
        _end->on(End::MESSAGE, owner, std::move(handler));
        for (T& value : std::exchange(_end->backlog, {}))
            _end->deliver(std::move(value));
    }

    /// Receiving thread: detaches the handlers of `owner`.
    void ignore(const Object& owner) const { _end->off(owner); }

private:
    /// Shared with the deliveries on their way, which may outlive the channel.
    struct End : EventDispatcher {
        static constexpr EventType<T> MESSAGE{"message"};

        std::deque<T> backlog;

        void deliver(T value)
        {
            if (has_listener(MESSAGE))
                emit(MESSAGE, value);
            else
                backlog.push_back(std::move(value));
        }
    };

    std::string_view _name;
    MessageQueue& _queue;
    std::shared_ptr<End> _end = std::make_shared<End>();
};

} // namespace platform
