#pragma once

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Table.h"

namespace tarvel::jeuModele {

/// How much of a thing its owner can carry: a share of each skill that the formula names, every partial sum cut to a
/// whole number. A skill that the owner lacks adds nothing.
template <typename Competences>
int capacite(const fiches::Formule& maxQuantity, const Competences& competences)
{
    int total = 0;
    for (const auto& [id, facteur] : maxQuantity) {
        if (const auto* competence = competences.trouver(id)) {
            total = platform::to_int(total + facteur * competence->scoreSansBonus());
        }
    }
    return total;
}

} // namespace tarvel::jeuModele
