/*
 * Pins the number, UTF-8, byte stream, JSON and AMF3 helpers to exact results. The AMF3 tests go
 * through encode() and decode(), which put a new writer or reader around each value, so no stream
 * state passes from one sample to the next. One sample table is checked in both directions, a
 * second is only read, and a third must give errors.
 */
#include "platform/core/Amf3.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Bytes encode(const Json& value)
{
    ByteWriter out;
    amf3::write(out, value);
    EXPECT_TRUE(out.ok());
    return out.take();
}

Result<Json> decode(const Bytes& bytes)
{
    ByteReader in(bytes);
    return amf3::read(in);
}

struct Sample {
    const char* json;
    Bytes bytes;
};

TEST(Numbers, AreCutRoundedAndPrinted)
{
    EXPECT_EQ(to_int(-2.9), -2);
    EXPECT_EQ(to_int(NAN), 0);
    EXPECT_EQ(to_int(-INFINITY), 0);
    EXPECT_EQ(to_int(1e30), INT32_MAX);
    // Halves do not go away from zero here: std::round would give -3.
    EXPECT_EQ(round_int(-2.5), -2);
    EXPECT_EQ(bounded(5, 4, 3), 4);
    // As a double, 6.4 * 3 is 19.200000000000003; the printed form must not show that tail.
    EXPECT_EQ(format_number(6.4 * 3), "19.2");
    EXPECT_EQ(format_number(100), "100");
}

TEST(Utf8, WorksByCharacter)
{
    EXPECT_EQ(utf8::length("été €"), 5U);
    EXPECT_EQ(utf8::substr("été €", 2, 3), "é €");
    EXPECT_EQ(utf8::to_upper("cœur à l'ÿ÷"), "CŒUR À L'Ÿ÷");
    EXPECT_EQ(utf8::to_lower("ÉPÉE×"), "épée×");
    // In order: a sequence cut short, an overlong slash, a surrogate half and a lone continuation
    // byte.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\x80"})
        EXPECT_FALSE(utf8::is_valid(bad));
}

TEST(Bytes, AreBigEndianAndFailPastTheirEnd)
{
    ByteWriter out;
    out.write_i32(-2);
    out.write_f32(1.5);
    out.write_string("é");
    EXPECT_EQ(out.bytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0xC0, 0, 0, 0, 2, 0xC3, 0xA9}));

    ByteReader in(out.bytes());
    EXPECT_EQ(in.read_i32(), -2);
    EXPECT_EQ(in.read_count(), 0) << "a count larger than the bytes left";
    EXPECT_EQ(in.read_string(), "");
    EXPECT_FALSE(in.ok());

    // The length prefix is two bytes, as the 0, 2 before "é" shows, so 65,535 bytes is the most a
    // string can have.
    out.write_string(std::string(65'536, 'x'));
    EXPECT_FALSE(out.ok());
}

TEST(Json, RefusesWhatItCannotHold)
{
    EXPECT_FALSE(json::parse(std::string(100'000, '[')));
    EXPECT_FALSE(json::parse("{\"a\": 1e999}"));
    EXPECT_EQ(json::dump(*json::parse("\xEF\xBB\xBF{\"z\":\"\\\"[[\", \"a\":1}")), R"({"z":"\"[[","a":1})");
}

TEST(Amf3, WritesAndReadsThePublishedEncoding)
{
    // Integers carry seven bits a byte, but the fourth byte carries eight: 128 is 0x81, 0. From
    // 2^28 on a number no longer fits the 29 signed bits and becomes a double. A low bit of 0
    // marks a reference, so the second "a" is 6, 0. Likewise the second object is 10, 1, which
    // reuses the first one's traits.
    const Sample samples[] = {
        {"null", {1}},
        {"true", {3}},
        {"127", {4, 0x7F}},
        {"128", {4, 0x81, 0}},
        {"16384", {4, 0x81, 0x80, 0}},
        {"2097152", {4, 0x80, 0xC0, 0x80, 0}},
        {"-1", {4, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"268435456", {5, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {R"(["a","","a"])", {9, 7, 1, 6, 3, 'a', 6, 1, 6, 0}},
        {R"([{"a":1},{"a":2}])", {9, 5, 1, 10, 11, 1, 3, 'a', 4, 1, 1, 10, 1, 0, 4, 2, 1}},
        {R"({"$alias":"T","x":false})", {10, 0x13, 3, 'T', 3, 'x', 2}},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(encode(Json::parse(sample.json)), sample.bytes) << sample.json;
        EXPECT_EQ(*decode(sample.bytes), Json::parse(sample.json));
    }
    EXPECT_EQ(*decode(encode(Json::binary({1, 2}))), Json::binary({1, 2}));
}

TEST(Amf3, ReadsWhatOnlyAPeerWrites)
{
    // In the second sample the outer array is object 0 and [7] is object 1, so 9, 2 repeats [7].
    // In the last, the vector's type name "*" enters the string table, and 6, 0 refers to it.
    const Sample samples[] = {
        {"null", {0}},
        {"[[7],[7]]", {9, 5, 1, 9, 3, 1, 4, 7, 9, 2}},
        {R"({"k":true,"0":5})", {9, 3, 3, 'k', 3, 1, 4, 5}},
        {"[-1]", {13, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"[4294967295]", {14, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {R"(["*"])", {16, 3, 0, 3, '*', 6, 0}},
    };
    for (const Sample& sample : samples)
        EXPECT_EQ(*decode(sample.bytes), Json::parse(sample.json));
}

TEST(Amf3, HostileBytesAreErrors)
{
    Bytes deep;
    for (int i = 0; i < 10'000; ++i)
        deep.insert(deep.end(), {9, 3, 1});
    // Each array holds the one before it twice: 2^50 values from 400 bytes.
    Bytes doubling{9, 103, 1, 9, 1, 1};
    // The outer array is object 0 and the empty one object 1, so 2 * i refers to the array made
    // just before this one.
    for (std::uint8_t i = 1; i <= 50; ++i)
        doubling.insert(doubling.end(), {9, 5, 1, 9, std::uint8_t(2 * i), 9, std::uint8_t(2 * i)});

    const Bytes hostile[] = {
        {},         {5, 0},    {6, 2}, {9, 3, 1, 9, 0}, {9, 0xFF, 0xFF, 0xFF, 0xFF, 1}, {12, 0xFF, 0xFF, 0xFF, 0xFF},
        {10, 7, 1}, {0x40, 1}, deep,   doubling};
    for (const Bytes& bytes : hostile)
        EXPECT_FALSE(decode(bytes)) << testing::PrintToString(bytes);
    // An unknown type does not pass for a reference to the empty array before it.
    EXPECT_FALSE(decode(Bytes{9, 5, 1, 9, 1, 1, 0xFF, 2}));
}

} // namespace
