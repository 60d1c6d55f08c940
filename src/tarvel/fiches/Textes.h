#pragma once

#include "tarvel/fiches/Table.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel::fiches {

/// A text by language code ("EN", "FR"). A text written without languages is kept under the empty code and serves
/// them all.
struct Texte {
    Table<std::string> langues;

    /// The text in that language; empty when there is none.
    const std::string& en(std::string_view langue) const;

    bool empty() const { return langues.empty(); }
};

/// What a character may say on some occasion, by language and by sex.
struct Paroles {
    struct Repliques {
        std::vector<std::string> communes;   ///< "D"
        std::vector<std::string> masculines; ///< "M"
        std::vector<std::string> feminines;  ///< "F"
    };

    Table<Repliques> langues;

    /// The lines to draw from: those for either sex, then those of the speaker's.
    std::vector<std::string> lignes(std::string_view langue, bool feminin) const;

    bool empty() const { return langues.empty(); }
};

} // namespace tarvel::fiches
