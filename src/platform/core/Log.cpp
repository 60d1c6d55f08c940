/*
 * Formats each message and hands it to one process-wide logger, built on first use. `Redirect`
 * swaps that logger's sink list for a callback, and its destructor installs a new standard error
 * sink.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace platform::log {

namespace {

class FunctionSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FunctionSink(std::function<void(std::string_view)> sink) : _sink(std::move(sink)) {}

private:
    // Runs under the base sink's mutex, so the callback must not log. It gets the bare message,
    // without time or level, as a view to copy if kept.
    void sink_it_(const spdlog::details::log_msg& line) override { _sink({line.payload.data(), line.payload.size()}); }
    void flush_() override {}

    std::function<void(std::string_view)> _sink;
};

spdlog::logger& logger()
{
    static spdlog::logger instance("tarvel", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    return instance;
}

} // namespace

void write(Level level, fmt::string_view format, fmt::format_args arguments)
{
    const auto severity = level == Level::WARNING ? spdlog::level::warn : spdlog::level::err;
    logger().log(severity, fmt::vformat(format, arguments));
}

Redirect::Redirect(std::function<void(std::string_view)> sink)
{
    logger().sinks() = {std::make_shared<FunctionSink>(std::move(sink))};
}

Redirect::~Redirect()
{
    logger().sinks() = {std::make_shared<spdlog::sinks::stderr_sink_mt>()};
}

} // namespace platform::log
