#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>

namespace platform {

struct HttpLimits {
    std::size_t bytes = std::size_t{4} << 20;
    long milliseconds = 10'000;
};

/// True for an http or https address with no space or control character in it.
bool is_web_address(std::string_view address);

/// Fetches small files in the background. Requests still under way are abandoned when it dies.
class HttpClient {
public:
    explicit HttpClient(EventLoop& loop);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Answers on a later turn, and not at all once `asker` is gone. An error status is a failure.
    void get(std::string address, const Object& asker, std::function<void(Result<Bytes>)> done, HttpLimits limits = {});

private:
    struct Request;

    EventLoop& _loop;
    std::list<Request> _requests;
};

} // namespace platform
