#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The program's log, on the standard error. Any thread may write to it.
namespace platform::log {

enum class Level { WARNING, ERROR };

void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... arguments)
{
    write(Level::WARNING, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... arguments)
{
    write(Level::ERROR, format, fmt::make_format_args(arguments...));
}

/// Sends the log to `sink` in place of the standard error for as long as it lives. One at a time, and made and
/// destroyed while no other thread logs.
class Redirect {
public:
    explicit Redirect(std::function<void(std::string_view)> sink);
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect();
};

} // namespace platform::log
