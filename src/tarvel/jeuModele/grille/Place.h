#pragma once

#include <cstdint>

namespace tarvel::jeuModele {

class Couche;

/// Where the spatial grid has filed an entity. The entity carries it, so that a step costs no look-up.
struct Place {
    Couche* couche = nullptr; ///< Null while it is not filed.
    std::uint32_t cellule = 0;
    std::uint32_t rangCellule = 0;
    std::uint32_t rangCouche = 0;
};

} // namespace tarvel::jeuModele
