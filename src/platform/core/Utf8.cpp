/*
 * Decodes UTF-8 into code points and encodes them back, and measures, cuts and cases text on the
 * decoded form rather than on bytes. Malformed input raises no error: each bad piece turns into
 * U+FFFD, which is what cut or cased text then contains. No state is kept between calls.
 */
#include "platform/core/Utf8.h"

#include <array>

namespace platform::utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of `text`.
char32_t take(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only spell ASCII in two bytes,
    // and leads above 0xF4 start beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return REPLACEMENT;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3FU >> following);
    for (std::size_t i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, since it may start a character of its
        // own: C3 41 gives U+FFFD, then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by the number of following bytes, to refuse overlong forms: E0 80 80 decodes to 0,
    // below the 0x800 that three bytes must reach.
    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST[following] || character > 0x10FFFF || surrogate ? REPLACEMENT : character;
}

/// Capitals from `first` to `last`, one in every `step`, each `offset` below its small letter.
struct CaseRange {
    int first;
    int last;
    int step;
    int offset;

    bool holds(int capital) const { return capital >= first && capital <= last && (capital - first) % step == 0; }
};

constexpr std::array<CaseRange, 9> CASES{{
    {'A', 'Z', 1, 32},
    {0xC0, 0xD6, 1, 32},
    {0xD8, 0xDE, 1, 32},
    {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1},
    {0x14A, 0x176, 2, 1},
    {0x178, 0x178, 1, 0xFF - 0x178},
    {0x179, 0x17D, 2, 1},
}};

std::string recase(std::string_view text, bool upper)
{
    std::u32string characters = decode(text);
    for (char32_t& character : characters) {
        const auto code = static_cast<int>(character);
        for (const CaseRange& range : CASES) {
            // Going to capitals, the code is first taken back to the capital it would have: 0xFF
            // less an offset of -121 gives 0x178, which its range holds.
            if (range.holds(upper ? code - range.offset : code)) {
                character = static_cast<char32_t>(upper ? code - range.offset : code + range.offset);
                break;
            }
        }
    }
    return encode(characters);
}

} // namespace

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters.push_back(take(text));
    return characters;
}

std::string encode(std::u32string_view characters)
{
    constexpr std::array<char32_t, 4> LEAD{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const std::size_t following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text.push_back(static_cast<char>(LEAD[following] | character >> (6 * following)));
        for (std::size_t i = following; i-- > 0;)
            text.push_back(static_cast<char>(0x80 | (character >> (6 * i) & 0x3F)));
    }
    return text;
}

bool is_valid(std::string_view text)
{
    // A properly encoded U+FFFD survives the round trip and counts as valid.
    return encode(decode(text)) == text;
}

std::size_t length(std::string_view text)
{
    return decode(text).size();
}

std::string substr(std::string_view text, std::size_t first, std::size_t count)
{
    const std::u32string characters = decode(text);
    // The check comes first because the library's substr throws when it starts beyond the end; a
    // count that runs past the end is merely cut short.
    return first < characters.size() ? encode(std::u32string_view(characters).substr(first, count)) : std::string();
}

std::string to_upper(std::string_view text)
{
    return recase(text, true);
}

std::string to_lower(std::string_view text)
{
    return recase(text, false);
}

} // namespace platform::utf8
