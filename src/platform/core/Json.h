#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A free-form value whose objects keep their key order. Beware of braces: `Json a{b}` makes an array.
using Json = nlohmann::ordered_json;

/// Reading JSON that came from outside. None of these throws, whatever the value's type.
namespace json {

/// Deeper nesting is refused: copying, comparing and printing a value all recurse.
constexpr int MAX_DEPTH = 64;

Result<Json> parse(std::string_view text);
/// The object that a file holds, given the outcome of reading that file.
Result<Json> parse_object(const Result<Bytes>& file);
/// Compact UTF-8 text; a malformed character is replaced.
std::string dump(const Json& value);

/// The member, or null when it is missing or `object` is no object. Calls can be chained.
const Json& get(const Json& object, std::string_view key);
/// The element, or null when it is out of range or `array` is no array.
const Json& at(const Json& array, std::size_t index);
/// The member, made an object when it is not one (as is `object` itself), ready to be written into.
Json& group(Json& object, std::string_view key);

/// False for null, false, 0, NaN and the empty text.
bool truthy(const Json& value);
bool truthy(const Json& object, std::string_view key);

/// The value when it is a finite number.
std::optional<double> as_number(const Json& value);
double number(const Json& object, std::string_view key, double fallback = 0);
/// A number cut toward zero.
int integer(const Json& object, std::string_view key, int fallback = 0);
std::string text(const Json& object, std::string_view key, std::string_view fallback = {});

} // namespace json

} // namespace platform
