#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "tarvel/Plateforme.h"

#include <cstdint>
#include <filesystem>

namespace tarvel::headless {

/// All that a game is started from, as the menus would hand it over.
struct Lancement {
    static constexpr int DIFFICULTE_MAX = 6;

    /// Reads a game configuration, or a mission file scaled to that difficulty (1 to 6).
    static Result<Lancement> lire(const std::filesystem::path& fichier, int difficulte = 1);

    Json config;                          ///< Without a hero that has a race, a new one plays.
    std::filesystem::path dossierMission; ///< Where a mission's map lies; empty for any other game.
    Bytes monde;                          ///< A world file to resume, with the hero of `config`.
    std::uint64_t graine = 1;

    // The settings of a desktop that has never changed them.
    int limiteMonstres = 100;
    int limiteSoldats = 50;
};

} // namespace tarvel::headless
