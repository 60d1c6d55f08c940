#pragma once

#include <vector>

namespace tarvel::jeuVue::iu {

/// One piece of a wall, placed in whole steps from the wall's start.
struct PieceMur {
    enum class Forme { POTEAU, OUEST_EST, NORD_SUD };

    int x = 0;
    int y = 0;
    Forme forme = Forme::POTEAU;

    bool operator==(const PieceMur&) const = default;
};

/// The L that leads from the start to the end `nx`, `ny` steps away, longer run first. The end itself is left out.
std::vector<PieceMur> tracer_mur(int nx, int ny);

} // namespace tarvel::jeuVue::iu
