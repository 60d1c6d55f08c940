#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"
#include "tarvel/jeuModele/Configuration.h"
#include "tarvel/jeuModele/vagues/Vagues.h"

#include <memory>

// A whole world to and from the bytes of its file (docs/world-file.md).

namespace tarvel::jeuModele {

class Monde;

/// Changes nothing in the world. `vagues` is null when the game has none.
platform::Result<platform::Bytes> sauvegarder_monde(const Monde& monde, const Configuration& config,
                                                    const Vagues* vagues);

/// What a loaded world brings beside its ground, towns and entities.
struct MondeCharge {
    Configuration config;
    std::unique_ptr<Vagues> vagues; ///< Not yet started; null when the file has none.
};

/// Fills an empty world. `configActuelle`, the configuration that this game was started with, gives the hero, the
/// world's name and the limits on soldiers and monsters; all the rest is the file's. A damaged file makes no entity.
platform::Result<MondeCharge> charger_monde(Monde& monde, platform::ByteSpan fichier,
                                            const platform::Json& configActuelle);

} // namespace tarvel::jeuModele
