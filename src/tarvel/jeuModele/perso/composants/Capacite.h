#pragma once

#include "tarvel/fiches/Table.h"

#include <optional>
#include <string_view>

namespace tarvel::jeuModele {

/// How much of a thing its owner can carry: a share of each skill that the formula names, every partial sum cut to a
/// whole number. A skill that the owner lacks adds nothing.
template <typename Competences>
int capacite(const fiches::Formule& maxQuantity, const Competences& competences)
{
    return fiches::sommer(maxQuantity, 0, [&](std::string_view id) -> std::optional<int> {
        const auto* competence = competences.trouver(id);
        return competence ? std::optional(competence->scoreSansBonus()) : std::nullopt;
    });
}

} // namespace tarvel::jeuModele
