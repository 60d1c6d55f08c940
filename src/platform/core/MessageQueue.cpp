/*
 * Carries deliveries to the receiving thread's loop, holding them until `open` supplies a poster.
 * One mutex covers sending, opening and closing; the channel list is changed without it.
 */
#include "platform/core/MessageQueue.h"

#include "platform/core/Channel.h"

#include <algorithm>

namespace platform {

void MessageQueue::open(EventLoop& loop)
{
    const std::lock_guard lock(_mutex);
    _receiver = loop.poster();
    // Posting the backlog under the lock keeps a concurrent `push` from overtaking it.
    for (auto& delivery : _waiting)
        _receiver->post(std::move(delivery));
    _waiting.clear();
}

void MessageQueue::close()
{
    const std::lock_guard lock(_mutex);
    _closed = true;
    _waiting.clear();
}

void MessageQueue::push(EventLoop::Task delivery)
{
    const std::lock_guard lock(_mutex);
    if (_closed)
        return;
    if (_receiver)
        _receiver->post(std::move(delivery));
    else
        _waiting.push_back(std::move(delivery));
}

ChannelBase::ChannelBase(std::string_view name, MessageQueue& queue) : _queue(queue), _name(name)
{
    _queue._channels.push_back(this);
}

ChannelBase::~ChannelBase()
{
    std::erase(_queue._channels, this);
}

} // namespace platform
