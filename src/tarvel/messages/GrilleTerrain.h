#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvel::messages {

/// Which ground lies on each tile of the map. The view builds it from the map's picture, the simulation walks on it and
/// the world file keeps it.
struct GrilleTerrain {
    static constexpr int TAILLE_CASE = 32; ///< World pixels to a tile's side.
    /// Tiles to a side, for a map picture or a saved world alike: drawing a land costs memory by the tile, and the
    /// menus refuse a world that the start would refuse.
    static constexpr int COTE_MAX = 512;

    int largeur = 0; ///< In tiles.
    int hauteur = 0;
    std::vector<std::int8_t> cases{}; ///< Row by row from the top: positions among the grounds sorted by `no`.

    int sol(int colonne, int ligne) const
    {
        return cases[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(largeur) +
                     static_cast<std::size_t>(colonne)];
    }

    /// Whether the size is usable and `cases` holds one ground for each tile.
    bool coherente() const;

    void ecrire(platform::ByteWriter& octets) const;
    static platform::Result<GrilleTerrain> lire(platform::ByteReader& octets);

    bool operator==(const GrilleTerrain&) const = default;
};

} // namespace tarvel::messages
