#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <vector>

namespace tarvel::messages {

/// What a character shows on one picture layer of its race.
struct CoucheApparence {
    static constexpr int SANS_IMAGE = -1;

    int f = SANS_IMAGE;   ///< Position among the layer's picture files.
    std::optional<int> c; ///< Position among the layer's colours or, past them, a colour value; none for no tint.

    bool operator==(const CoucheApparence&) const = default;
};

/// A character's look: one entry per layer of its race, in the race's order.
using Apparence = std::vector<CoucheApparence>;

/// The list as the game configuration and the world file hold it: [{"f": 2, "c": 0}, {"f": -1}].
platform::Json apparence_en_json(const Apparence& apparence);

/// None when the value is not such a list.
std::optional<Apparence> apparence_de_json(const platform::Json& valeur);

} // namespace tarvel::messages
