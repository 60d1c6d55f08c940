/*
 * Fetches web addresses with libcurl, one thread for each request, and hands the results back
 * through the event loop. A request's thread checks the address, runs the transfer while watching
 * its stop token, posts the answer unless it was stopped, and lastly marks itself finished. The
 * list of requests has no lock: the threads never touch it and only set their own flag, by which
 * the next call to get knows which entries to remove.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Utf8.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";
/// How long an abandoned request may take to notice.
constexpr int POLL_MILLISECONDS = 50;

struct Body {
    Bytes bytes;
    std::size_t limit;

    static std::size_t append(char* data, std::size_t /*one*/, std::size_t size, void* self)
    {
        Body& body = *static_cast<Body*>(self);
        // Taking fewer bytes than offered makes libcurl fail the transfer, so a body over the
        // limit is an error and never a shortened result. Exactly the limit still passes.
        if (body.bytes.size() + size > body.limit)
            return 0;
        body.bytes.insert(body.bytes.end(), data, data + size);
        return size;
    }
};

CURLcode perform(CURL* request, const std::stop_token& stop)
{
    // A multi handle drives this single request because its poll returns at least every
    // POLL_MILLISECONDS, so a stop is noticed even while the server is silent.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver || curl_multi_add_handle(driver.get(), request) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(driver.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    // No message means that the transfer was stopped before its end. The result is copied out
    // first, since the message does not survive the removal of the handle.
    const CURLMsg* end = curl_multi_info_read(driver.get(), &running);
    const CURLcode outcome = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request);
    return outcome;
}

Result<Bytes> fetch(const std::string& address, HttpLimits limits, const std::stop_token& stop)
{
    if (!is_web_address(address))
        return Error{"Not a web address"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    if (!request)
        return Error{curl_easy_strerror(CURLE_FAILED_INIT)};

    Body body{{}, limits.bytes};
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // The check on entry sees only the first address, so redirects need this limit of their own.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Without this, a status of 400 or more would count as success, with the error page as the
    // body.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, limits.milliseconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Body::append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);

    if (const CURLcode outcome = perform(request, stop); outcome != CURLE_OK)
        return Error{curl_easy_strerror(outcome)};
    return std::move(body.bytes);
}

} // namespace

// The thread is declared last and so destroyed first: its destructor requests a stop and joins
// while the flag it writes still exists.
struct HttpClient::Request {
    std::atomic<bool> finished = false;
    std::jthread thread;
};

bool is_web_address(std::string_view address)
{
    const std::string lower = utf8::to_lower(address);
    const auto has_scheme = [&lower](std::string_view scheme) { return lower.starts_with(scheme) && lower != scheme; };
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would pass for
    // control characters.
    return (has_scheme("http://") || has_scheme("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

HttpClient::HttpClient(EventLoop& loop) : _loop(loop) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string address, const Object& asker, std::function<void(Result<Bytes>)> done,
                     HttpLimits limits)
{
    _requests.remove_if([](const Request& request) { return request.finished.load(); });
    // A list never moves its elements, so the thread may keep this reference while other requests
    // come and go.
    Request& request = _requests.emplace_back();
    request.thread = std::jthread([&request, address = std::move(address), limits, toLoop = _loop.poster(),
                                   answer = guarded(asker, std::move(done))](const std::stop_token& stop) mutable {
        Result<Bytes> body = fetch(address, limits, stop);
        if (!stop.stop_requested())
            toLoop.post([answer = std::move(answer), body = std::move(body)]() mutable { answer(std::move(body)); });
        request.finished = true;
    });
}

} // namespace platform
