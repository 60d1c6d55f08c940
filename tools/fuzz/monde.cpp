// Any bytes as a saved world.

#include "Fuzzer.h"
#include "Jouer.h"

namespace tarvel::fuzz {

void essayer(ByteSpan entree)
{
    jouer({.config = Json::object(), .monde = Bytes(entree.begin(), entree.end())});
}

} // namespace tarvel::fuzz
