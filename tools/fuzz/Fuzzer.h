#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Log.h"
#include "tarvel/Plateforme.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvel::fuzz {

/// What each fuzzer defines: it hands one input to the game, which may refuse it but must survive it.
void essayer(ByteSpan entree);

inline std::string_view texte(ByteSpan entree)
{
    return {reinterpret_cast<const char*>(entree.data()), entree.size()};
}

} // namespace tarvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    static const platform::log::Redirect silence([](std::string_view) {});
    tarvel::fuzz::essayer({octets, taille});
    return 0;
}
