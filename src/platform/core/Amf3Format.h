#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What the reader and the writer both know of the format.
namespace platform::amf3 {

enum class Marker : std::uint8_t {
    UNDEFINED,
    NULL_VALUE,
    FALSE_VALUE,
    TRUE_VALUE,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    VECTOR_INT,
    VECTOR_UINT,
    VECTOR_DOUBLE,
    VECTOR_OBJECT,
};

/// Lengths, indexes and integers take 29 bits, in one to four bytes.
constexpr std::uint32_t U29_LIMIT = 1U << 29;
constexpr std::int32_t INTEGER_LIMIT = 1 << 28;

/// The low bits of the number that opens a value. Without `INLINE` the rest is an index into a reference table.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;
constexpr int SEALED_COUNT_SHIFT = 4;

/// What an object's class says of it.
struct Traits {
    std::string alias;
    bool dynamic = false;
    std::vector<std::string> sealed;

    bool operator==(const Traits&) const = default;
};

} // namespace platform::amf3
