#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"
#include "tarvel/jeuModele/sauvegarde/Flux.h"
#include "tarvel/jeuModele/sauvegarde/Releves.h"

namespace tarvel::jeuModele::releves {

void ecrire(platform::ByteWriter& octets, Population population);

/// Reads and checks the whole section, so that a damaged file is refused before any entity is made from it.
platform::Result<Population> lire(platform::ByteReader& octets, const Cadre& cadre);

} // namespace tarvel::jeuModele::releves
