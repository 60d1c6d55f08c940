/*
 * Runs the HTTP client against the TCP server over the local network interface, both on one event
 * loop. The server answers with whatever text the test put in reply, so a test decides on status,
 * headers and length and can send a broken answer.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/TcpServer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

/// The client is tested against the server, and so the server against a real peer.
struct NetThreads : testing::Test {
    EventLoop loop;
    TcpServer server{loop};
    // Port 0 lets the system choose a free one, and listen() returns it. The server must be
    // declared before this member, which calls it.
    std::uint16_t port = *server.listen(0);
    std::string reply;
    int closed = 0;

    NetThreads()
    {
        server.on(TcpEvent::DATA, loop, [this](const TcpEvent& request) {
            EXPECT_TRUE(as_text(request.data).starts_with("GET /news "));
            server.send(request.connection, Bytes(reply.begin(), reply.end()));
        });
        server.on(TcpEvent::CLOSED, loop, [this] { ++closed; });
    }

    Result<Bytes> get(std::string response, HttpLimits limits = {})
    {
        reply = std::move(response);
        HttpClient client(loop);
        std::optional<Result<Bytes>> answer;
        client.get(
            fmt::format("http://127.0.0.1:{}/news", port), loop, [&](Result<Bytes> body) { answer = std::move(body); },
            limits);
        // Callbacks run only while the loop does. A client that never answered would also return
        // an error below, so this check is what tells a refusal from a hang.
        EXPECT_TRUE(loop.run_until([&] { return answer.has_value(); }, 20'000));
        return answer.value_or(Error{});
    }
};

TEST_F(NetThreads, ARequestIsAnsweredAndItsConnectionFreed)
{
    const Result<Bytes> body = get("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    ASSERT_TRUE(body) << body.error().message;
    EXPECT_EQ(as_text(*body), "hello");
    // The client died when get() returned, but the server hears of the closing only when the loop
    // runs again.
    EXPECT_TRUE(loop.run_until([&] { return closed == 1; }, 20'000));
}

TEST_F(NetThreads, RequestsAreBounded)
{
    // In turn: a bad status, a body over the limit of 4 bytes, a body whose last three bytes never
    // come, and a redirect to a local file.
    EXPECT_FALSE(get("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_FALSE(get("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", {.bytes = 4}));
    EXPECT_FALSE(get("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhe", {.milliseconds = 100}));
    EXPECT_FALSE(get("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"));
}

TEST_F(NetThreads, ABusyPortIsAnErrorUntilItsServerDies)
{
    auto first = std::make_unique<TcpServer>(loop);
    const std::uint16_t taken = *first->listen(0);
    TcpServer second(loop);
    EXPECT_FALSE(second.listen(taken));
    first.reset();
    EXPECT_TRUE(second.listen(taken));
}

} // namespace
