#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan as_bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Appends big-endian values to a buffer. A value that does not fit its encoding leaves the writer failed.
class ByteWriter {
public:
    void write_u8(std::uint8_t value) { _bytes.push_back(value); }
    void write_i8(int value) { write_u8(static_cast<std::uint8_t>(value)); }
    void write_bool(bool value) { write_u8(value ? 1 : 0); }
    void write_u16(std::uint16_t value) { write_unsigned(value, 2); }
    void write_i32(std::int32_t value) { write_unsigned(static_cast<std::uint32_t>(value), 4); }
    void write_f32(double value);
    void write_f64(double value);
    /// A 16-bit byte count, then the bytes. Fails above 65,535 bytes.
    void write_string(std::string_view text);
    void write_bytes(ByteSpan bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

    bool ok() const { return _ok; }
    void fail() { _ok = false; }
    std::size_t size() const { return _bytes.size(); }
    const Bytes& bytes() const { return _bytes; }
    /// Moves the bytes out and leaves the writer empty.
    Bytes take() { return std::exchange(_bytes, {}); }

private:
    void write_unsigned(std::uint64_t value, int size);

    Bytes _bytes;
    bool _ok = true;
};

/// Reads big-endian values from bytes that it does not own. A read past the end gives 0 and leaves the reader failed
/// for good, so a caller may read a whole record and ask `ok` once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : _bytes(bytes) {}

    std::uint8_t read_u8() { return static_cast<std::uint8_t>(read_unsigned(1)); }
    int read_i8() { return static_cast<std::int8_t>(read_u8()); }
    bool read_bool() { return read_u8() != 0; }
    std::uint16_t read_u16() { return static_cast<std::uint16_t>(read_unsigned(2)); }
    std::int32_t read_i32() { return static_cast<std::int32_t>(read_unsigned(4)); }
    double read_f32();
    double read_f64();
    std::string read_string() { return std::string(as_text(read_bytes(read_u16()))); }
    ByteSpan read_bytes(std::size_t count);
    /// An int32 count of entries that each take at least `entrySize` bytes. Fails when the bytes left cannot hold them.
    std::int32_t read_count(std::size_t entrySize = 1);

    bool ok() const { return _ok; }
    /// For a caller that finds a value it cannot accept.
    void fail();
    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }
    bool at_end() const { return remaining() == 0; }

private:
    std::uint64_t read_unsigned(std::size_t size);

    ByteSpan _bytes;
    std::size_t _position = 0;
    bool _ok = true;
};

} // namespace platform
