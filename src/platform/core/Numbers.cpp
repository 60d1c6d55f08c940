/*
 * Prints fixed decimals, then trims: "19.200000" becomes "19.2" and "3.000000" becomes "3".
 */
#include "platform/core/Numbers.h"

#include <fmt/core.h>

namespace platform {

std::string format_number(double value, int maxDecimals)
{
    std::string text = fmt::format("{:.{}f}", value, maxDecimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative such as -0.0000001 rounds to "-0".
    return text == "-0" ? "0" : text;
}

} // namespace platform
