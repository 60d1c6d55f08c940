#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "tarvel/messages/GrilleTerrain.h"

namespace tarvel::messages {

/// The start of a world file: its version, its configuration and its ground. The menus and the map builder need no
/// more; the simulation's own sections follow (docs/world-file.md).
struct EnTeteMonde {
    /// A reader takes every version from the first to the newest; a writer writes the newest. What each version adds
    /// is said by the fields themselves (jeuModele/sauvegarde/Releves.h).
    static constexpr int PREMIERE_VERSION = 1;
    static constexpr int VERSION = 1;

    static constexpr bool version_lisible(int version) { return version >= PREMIERE_VERSION && version <= VERSION; }

    platform::Json config{};
    GrilleTerrain terrain{};
    int version = VERSION; ///< As read; the writer writes `VERSION` whatever this holds.

    /// Fails when the configuration is too long for the format.
    platform::Result<> ecrire(platform::ByteWriter& octets) const;

    /// Leaves `octets` at the first of the simulation's sections.
    static platform::Result<EnTeteMonde> lire(platform::ByteReader& octets);
};

} // namespace tarvel::messages
