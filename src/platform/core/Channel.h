#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/MessageQueue.h"

#include <deque>
#include <memory>
#include <string_view>
#include <utility>

namespace platform {

/// What every channel is, whatever it carries. Its queue knows it, so that the receiving side can walk all of them.
class ChannelBase {
public:
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;

    std::string_view name() const { return _name; }

    /// Receiving thread: whether a handler takes what comes.
    virtual bool heard() const = 0;
    /// Receiving thread: lets what comes go, for as long as `owner` lives. What nobody takes stays in the channel.
    virtual void drop(Object& owner) const = 0;

protected:
    ChannelBase(std::string_view name, MessageQueue& queue);
    ~ChannelBase();

    MessageQueue& _queue;

private:
    std::string_view _name;
};

/// A named one-way channel that carries copies of a `T` over a queue, which must outlive it. The receiving thread
/// attaches its handlers and then opens the queue; what reaches a channel with no handler waits for the first one.
template <class T>
class Channel final : public ChannelBase {
public:
    Channel(std::string_view name, MessageQueue& queue) : ChannelBase(name, queue) {}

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

    bool heard() const override { return _end->has_listener(End::MESSAGE); }
    void drop(Object& owner) const override
    {
        receive(owner, [] {});
    }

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

    std::shared_ptr<End> _end = std::make_shared<End>();
};

} // namespace platform
