// The entry point of every fuzzer: it silences the log and hands each input to the fuzzer's own essayer().

#include "Fuzzer.h"

#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    static const platform::log::Redirect silence([](std::string_view) {});
    tarvel::fuzz::essayer({octets, taille});
    return 0;
}
