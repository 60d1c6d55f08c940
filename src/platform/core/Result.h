#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

/// Why something could not be done, in words for the log.
struct Error {
    std::string message;
};

/// A value, or the error that stands in its place. `Result<>` carries success alone.
template <class T = void>
class [[nodiscard]] Result {
public:
    // NOLINTBEGIN(google-explicit-constructor): `return value;` and `return Error{...};` are the point.
    Result(T value) : _value(std::move(value)) {}
    Result(Error error) : _error(std::move(error)) {}
    // NOLINTEND(google-explicit-constructor)

    bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return _error; }

    T& operator*() & { return _value.value(); }
    const T& operator*() const& { return _value.value(); }
    T operator*() && { return std::move(_value).value(); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }

private:
    std::optional<T> _value;
    Error _error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : _ok(false), _error(std::move(error)) {} // NOLINT(google-explicit-constructor)

    bool ok() const { return _ok; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return _error; }

private:
    bool _ok = true;
    Error _error;
};

} // namespace platform
