#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Json.h"
#include "platform/core/Result.h"

#include <string_view>

/// Action Message Format 3, to and from free-form values.
///
/// Undefined reads as null, a date as its milliseconds, XML as its text, a vector as an array, a byte array as a binary
/// value, and an array with named entries as an object. References are expanded into copies, within a bound.
namespace platform::amf3 {

/// An object with a class alias keeps it under this key, and is written back sealed under that alias.
constexpr std::string_view ALIAS_KEY = "$alias";

/// Appends one value. The writer fails on what the format cannot hold.
void write(ByteWriter& out, const Json& value);
/// Reads one value. On an error the reader is left failed too.
Result<Json> read(ByteReader& in);

} // namespace platform::amf3
