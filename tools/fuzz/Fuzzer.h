#pragma once

#include "platform/core/Bytes.h"
#include "tarvel/Plateforme.h"

#include <string_view>

namespace tarvel::fuzz {

/// What each fuzzer defines: it hands one input to the game, which may refuse it but must survive it.
void essayer(ByteSpan entree);

inline std::string_view texte(ByteSpan entree)
{
    return {reinterpret_cast<const char*>(entree.data()), entree.size()};
}

} // namespace tarvel::fuzz
