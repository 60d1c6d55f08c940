#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <memory>

namespace platform {

/// What a `TcpServer` tells about one of its connections, numbered from 1 in the order accepted.
struct TcpEvent {
    static constexpr EventType<TcpEvent> CONNECTED{"connected"};
    static constexpr EventType<TcpEvent> DATA{"data"};
    static constexpr EventType<TcpEvent> CLOSED{"closed"};

    int connection = 0;
    /// One arrival, whole.
    Bytes data;
};

/// A server on 127.0.0.1 whose events are raised on the given loop. The port is freed when it dies.
class TcpServer : public EventDispatcher {
public:
    explicit TcpServer(EventLoop& loop);
    ~TcpServer() override;

    /// Port 0 takes any free one. Gives the port in use.
    Result<std::uint16_t> listen(std::uint16_t port);
    /// Never blocks. Does nothing on a closed connection.
    void send(int connection, Bytes bytes);

private:
    class Network;

    EventLoop& _loop;
    std::unique_ptr<Network> _network;
};

} // namespace platform
