/*
 * Encodes and decodes values most significant byte first. The writer's wider numbers share one
 * loop that splits them into bytes, and every read goes through `read_bytes`, whose bounds check
 * turns a short buffer into a lasting failure.
 */
#include "platform/core/Bytes.h"

#include <bit>
#include <limits>

namespace platform {

void ByteWriter::write_unsigned(std::uint64_t value, int size)
{
    // For a size of 2, 0x1234 is shifted by 8 and then by 0, which appends 0x12 and 0x34.
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::write_f32(double value)
{
    write_unsigned(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4);
}

void ByteWriter::write_f64(double value)
{
    write_unsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteWriter::write_string(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        // An empty text keeps what follows readable.
        fail();
        text = {};
    }
    write_u16(static_cast<std::uint16_t>(text.size()));
    write_bytes(as_bytes(text));
}

std::uint64_t ByteReader::read_unsigned(std::size_t size)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : read_bytes(size))
        value = value << 8 | byte;
    return value;
}

double ByteReader::read_f32()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(read_unsigned(4)));
}

double ByteReader::read_f64()
{
    return std::bit_cast<double>(read_unsigned(8));
}

ByteSpan ByteReader::read_bytes(std::size_t count)
{
    if (count > remaining()) {
        fail();
        return {};
    }
    const ByteSpan bytes = _bytes.subspan(_position, count);
    _position += count;
    return bytes;
}

std::int32_t ByteReader::read_count(std::size_t entrySize)
{
    const std::int32_t count = read_i32();
    // The sign is tested first, because the cast would turn -1 into a huge size. Three entries of
    // 4 bytes need 12 bytes left.
    if (count < 0 || static_cast<std::size_t>(count) * entrySize > remaining()) {
        fail();
        return 0;
    }
    return count;
}

void ByteReader::fail()
{
    _ok = false;
    _position = _bytes.size();
}

} // namespace platform
