/*
 * Runs a loopback TCP server with asio on a thread of its own and reports to the event loop. While
 * that thread runs, it alone touches the sockets and the connection map: sends are posted to it,
 * and events are posted the other way. The loop sets the pace of reading, because the next read on
 * a connection starts only after the loop has handled the previous event. Replies wait in a queue
 * for each connection and go out one at a time.
 */
#include "platform/net/TcpServer.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <deque>
#include <map>
#include <thread>
#include <tuple>

namespace platform {

using asio::ip::tcp;

namespace {

// The size of each connection's read buffer, and so the most that one DATA event carries.
constexpr std::size_t LARGEST_ARRIVAL = std::size_t{64} << 10;
/// A peer that lets this many replies pile up is not reading them, and is dropped.
constexpr std::size_t MAX_UNSENT = 256;
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(100);

} // namespace

/// The sockets, and the thread that waits on them. All but the constructor, `open`, `send` and the destructor run
/// there.
class TcpServer::Network {
public:
    explicit Network(TcpServer& server) : _server(server), _toLoop(server._loop.poster()) {}

    ~Network()
    {
        // The thread must end before the members it uses are destroyed. Connections still open at
        // this point raise no CLOSED event. After a failed open there is no thread to join.
        _io.stop();
        if (_thread.joinable())
            _thread.join();
    }

    Result<std::uint16_t> open(std::uint16_t port)
    {
        const tcp::endpoint address(asio::ip::address_v4::loopback(), port);
        asio::error_code error;
        if (_acceptor.open(address.protocol(), error) ||
            _acceptor.set_option(tcp::acceptor::reuse_address(true), error) || _acceptor.bind(address, error) ||
            _acceptor.listen(asio::socket_base::max_listen_connections, error))
            return Error{error.message()};
        // For port 0 the system has picked the port, so it is read back from the socket. This and
        // the first accept come before the thread starts, while nothing else uses the acceptor.
        const std::uint16_t bound = _acceptor.local_endpoint(error).port();
        accept();
        _thread = std::thread([this] { _io.run(); });
        return bound;
    }

    void send(int number, Bytes bytes)
    {
        asio::post(_io, [this, number, bytes = std::move(bytes)]() mutable {
            // Looked up only here, on the network thread, as the connection may have closed since
            // the call; the bytes are then dropped.
            const auto found = _connections.find(number);
            if (found == _connections.end())
                return;
            const auto connection = found->second;
            connection->unsent.push_back(std::move(bytes));
            // The front reply stays queued while it is being written. A size of 1 therefore means
            // that no write is running and one must be started; otherwise the running write
            // carries on with the queue. The 257th waiting reply closes the connection.
            if (connection->unsent.size() > MAX_UNSENT)
                close(*connection);
            else if (connection->unsent.size() == 1)
                write(connection);
        });
    }

private:
    struct Connection {
        int number;
        tcp::socket socket;
        Bytes arrival = Bytes(LARGEST_ARRIVAL);
        // Adding to the back of a deque leaves the front element in place, which the write in
        // progress depends on.
        std::deque<Bytes> unsent;
    };

    /// `then` runs back on this thread once the loop has handled the event.
    void tell(const EventType<TcpEvent>& type, TcpEvent event, void (Network::*then)(int) = nullptr)
    {
        // The watch is tested again after the event, since a handler may have destroyed the server
        // or called listen anew, and either ends this network. The type is captured by reference,
        // so it must be one of the static constants.
        _toLoop.post([server = &_server, watch = _alive, &type, event = std::move(event), then] {
            if (!watch.expired())
                server->emit(type, event);
            if (then && !watch.expired()) {
                Network& network = *server->_network;
                asio::post(network._io, [&network, then, number = event.connection] { (network.*then)(number); });
            }
        });
    }

    void accept()
    {
        _acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, most likely: asking again at once would spin.
                _retry.expires_after(ACCEPT_RETRY);
                _retry.async_wait([this](asio::error_code) { accept(); });
                return;
            }
            // Small replies leave at once instead of waiting to be merged with later ones. The
            // connection works without the option too, so a failure is ignored.
            std::ignore = socket.set_option(tcp::no_delay(true), error);
            const int number = ++_lastNumber;
            // Stored before CONNECTED is told, because both the first read and a handler's reply
            // find the connection by its number.
            _connections[number] = std::make_shared<Connection>(number, std::move(socket));
            tell(TcpEvent::CONNECTED, {number}, &Network::read);
            accept();
        });
    }

    /// One arrival at a time, so that a peer cannot fill the loop's queue.
    void read(int number)
    {
        const auto found = _connections.find(number);
        if (found == _connections.end())
            return;
        const auto connection = found->second;
        // The captured pointer keeps the socket and the buffer alive until the handler has run,
        // even if the map has dropped the connection. A peer hanging up also arrives as an error
        // and leads to close.
        connection->socket.async_read_some(
            asio::buffer(connection->arrival), [this, connection](asio::error_code error, std::size_t size) {
                const std::uint8_t* data = connection->arrival.data();
                if (error)
                    close(*connection);
                else
                    tell(TcpEvent::DATA, {connection->number, Bytes(data, data + size)}, &Network::read);
            });
    }

    void write(const std::shared_ptr<Connection>& connection)
    {
        asio::async_write(connection->socket, asio::buffer(connection->unsent.front()),
                          [this, connection](asio::error_code error, std::size_t) {
                              connection->unsent.pop_front();
                              if (error)
                                  close(*connection);
                              else if (!connection->unsent.empty())
                                  write(connection);
                          });
    }

    // The caller must hold its own shared pointer, as the number is read after the map has let go.
    // A failed read and a failed write may both come here; only the first finds the entry, so
    // CLOSED is told once.
    void close(Connection& connection)
    {
        asio::error_code ignored;
        std::ignore = connection.socket.close(ignored);
        if (_connections.erase(connection.number) > 0)
            tell(TcpEvent::CLOSED, {connection.number});
    }

    TcpServer& _server;
    EventLoop::Poster _toLoop;
    /// Events on their way to the loop are dropped once this has gone.
    std::shared_ptr<void> _life = std::make_shared<bool>();
    std::weak_ptr<void> _alive = _life;

    // Declared before the acceptor, the timer and the connections, so that it is destroyed after
    // them.
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_io);
    tcp::acceptor _acceptor{_io};
    asio::steady_timer _retry{_io};
    std::map<int, std::shared_ptr<Connection>> _connections;
    int _lastNumber = 0;
    std::thread _thread;
};

TcpServer::TcpServer(EventLoop& loop) : _loop(loop) {}

TcpServer::~TcpServer() = default;

Result<std::uint16_t> TcpServer::listen(std::uint16_t port)
{
    // A second call destroys the earlier network in this assignment, which frees its port before
    // open asks for one.
    _network = std::make_unique<Network>(*this);
    Result<std::uint16_t> bound = _network->open(port);
    if (!bound)
        _network.reset();
    return bound;
}

void TcpServer::send(int connection, Bytes bytes)
{
    if (_network)
        _network->send(connection, std::move(bytes));
}

} // namespace platform
