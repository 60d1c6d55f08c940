/*
 * Reads and writes JSON without letting a wrong shape become an exception. Text passes a nesting
 * scan before the parser sees it, and failures come back as a `Result`. The readers all go through
 * `get`, which answers a shared null for what is missing, so a wrong type ends in the caller's
 * fallback.
 */
#include "platform/core/Json.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace platform::json {

namespace {

const Json& null_value()
{
    static const Json value;
    return value;
}

// Counts open brackets outside strings, without recursion. The 64th level passes and the 65th is
// refused.
bool nests_too_deep(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash inside quotes skips the next character, so `\"` doesn't end the string and
        // brackets in text don't count.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH)
            return true;
    }
    return false;
}

} // namespace

Result<Json> parse(std::string_view text)
{
    if (nests_too_deep(text))
        return Error{"JSON nested too deep"};
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        // Only the exception tells the line and column.
        return Error{failure.what()};
    }
}

Result<Json> parse_object(const Result<Bytes>& file)
{
    if (!file)
        return file.error();
    // A parse error skips the type check and is returned unchanged.
    Result<Json> value = parse(as_text(*file));
    if (value && !value->is_object())
        return Error{"not a JSON object"};
    return value;
}

std::string dump(const Json& value)
{
    // The default error handler would throw on malformed UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& get(const Json& object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? null_value() : *found;
}

const Json& at(const Json& array, std::size_t index)
{
    return array.is_array() && index < array.size() ? array[index] : null_value();
}

Json& group(Json& object, std::string_view key)
{
    if (!object.is_object())
        object = Json::object();
    // Members are stored in a vector, so adding another key to the same object can invalidate a
    // reference returned earlier.
    Json& member = object[std::string(key)];
    if (!member.is_object())
        member = Json::object();
    return member;
}

bool truthy(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return std::abs(value.get<double>()) > 0;
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    // Arrays and objects count as true even when empty.
    return !value.is_null();
}

bool truthy(const Json& object, std::string_view key)
{
    return truthy(get(object, key));
}

std::optional<double> as_number(const Json& value)
{
    if (value.is_number() && std::isfinite(value.get<double>()))
        return value.get<double>();
    return std::nullopt;
}

double number(const Json& object, std::string_view key, double fallback)
{
    return as_number(get(object, key)).value_or(fallback);
}

int integer(const Json& object, std::string_view key, int fallback)
{
    // Passing through double makes 3e9 saturate at 2147483647 and -2.7 give -2.
    return to_int(number(object, key, fallback));
}

std::string text(const Json& object, std::string_view key, std::string_view fallback)
{
    const Json& value = get(object, key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

} // namespace platform::json
