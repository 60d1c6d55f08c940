#pragma once

#include "platform/core/Json.h"

#include <array>
#include <string>
#include <vector>

namespace tarvel::messages {

/// What the waves of a game may ask for, key by key of the configuration's `waves`: the ranges that the waves screen
/// offers. A saved world's file may hold any number, and a first wave of a billion monsters, or waves that grow by as
/// many, would fill the memory with monsters waiting for room; so a loaded world's waves are brought into these ranges.
struct LimitesVagues {
    struct Bornes {
        const char* cle;
        int minimum;
        int maximum;
    };

    static constexpr Bornes PREMIER_TEMPS{"first", 0, 20}; ///< Minutes before the first wave.
    static constexpr Bornes NOMBRE{"count", 0, 20};
    static constexpr Bornes INTERVALLE{"timer", 1, 10}; ///< Minutes between two waves.
    static constexpr Bornes MONSTRES{"nbMonsters", 10, 400};
    static constexpr Bornes SUPPLEMENTAIRES{"supMonsters", 0, 50}; ///< Added to each wave after the first.
    static constexpr std::array TOUTES{PREMIER_TEMPS, NOMBRE, INTERVALLE, MONSTRES, SUPPLEMENTAIRES};

    /// Brings each number of `vagues` that lies outside its range to the nearer end, and says what it changed, one
    /// line for each key. Keys that are absent or hold no number are left as they are.
    static std::vector<std::string> borner(platform::Json& vagues);
};

} // namespace tarvel::messages
