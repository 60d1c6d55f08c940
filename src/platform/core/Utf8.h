#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text counted, cut and cased by character. A malformed byte reads as U+FFFD. Casing covers the Latin alphabets.
namespace platform::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
bool is_valid(std::string_view text);

std::size_t length(std::string_view text);
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

} // namespace platform::utf8
