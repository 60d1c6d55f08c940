#pragma once

#include "platform/core/Result.h"
#include "tarvel/Plateforme.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tarvel::headless {

/// The command line of tarvel-headless.
struct Arguments {
    static constexpr std::string_view USAGE = "usage: tarvel-headless CONFIG.json [--seed N] [--minutes M] "
                                              "[--difficulty D] [--content DIR] [--load WORLD] [--save WORLD]";

    /// `mots` leaves out the program's name.
    static Result<Arguments> lire(std::span<const std::string_view> mots);

    std::filesystem::path config;
    std::uint64_t graine = 1;
    double minutes = 120;
    int difficulte = 1;
    std::filesystem::path contenu; ///< Empty for the folder beside the program.
    std::filesystem::path aCharger;
    std::filesystem::path aSauver;
};

} // namespace tarvel::headless
