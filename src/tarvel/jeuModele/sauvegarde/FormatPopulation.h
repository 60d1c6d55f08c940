#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"
#include "tarvel/jeuModele/sauvegarde/Releves.h"

#include <vector>

namespace tarvel::jeuModele::releves {

/// What the section's reader must know beforehand, from the configuration and the records.
struct Cadre {
    std::vector<bool> villesADecompte; ///< For each town, whether it has an epoch countdown.
    int nbEpoques = 0;
};

void ecrire(platform::ByteWriter& octets, Population population);

/// Reads and checks the whole section, so that a damaged file is refused before any entity is made from it.
platform::Result<Population> lire(platform::ByteReader& octets, const Cadre& cadre);

} // namespace tarvel::jeuModele::releves
