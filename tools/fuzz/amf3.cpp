// Any bytes as an AMF 3 value. What can be read and written back must be readable again.

#include "platform/core/Amf3.h"
#include "Fuzzer.h"

#include <cstdlib>

namespace tarvel::fuzz {

void essayer(ByteSpan entree)
{
    ByteReader lecteur(entree);
    const Result<Json> valeur = amf3::read(lecteur);
    if (!valeur) {
        return;
    }
    ByteWriter ecrivain;
    amf3::write(ecrivain, *valeur);
    if (!ecrivain.ok()) {
        return;
    }
    const Bytes recrit = ecrivain.take();
    ByteReader relecteur(recrit);
    if (!amf3::read(relecteur)) {
        std::abort();
    }
}

} // namespace tarvel::fuzz
