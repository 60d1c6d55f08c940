#pragma once

#include <functional>
#include <map>
#include <string>

namespace tarvel::jeuVue::iu {

/// Where the hero stands in one characteristic or skill.
struct Progression {
    int score = 0;
    int scoreBase = 0;
    int xp = 0;
    int xpMin = 0;
    int xpMax = 0;

    /// The fraction of the way to the next level; 0 until the level's bounds are known.
    double niveauSuivant() const { return xpMax == xpMin ? 0 : static_cast<double>(xp - xpMin) / (xpMax - xpMin); }
};

using Progressions = std::map<std::string, Progression, std::less<>>;

} // namespace tarvel::jeuVue::iu
