/*
 * Turns the rates into running totals at construction, so that each draw is one binary search for
 * a rank among them.
 */
#include "tarvel/jeuModele/TirageAlea.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"

#include <algorithm>

namespace tarvel::jeuModele {

TirageAlea::TirageAlea(std::span<const fiches::Fiche* const> fiches, int epoqueLimite)
{
    std::int64_t totalChances = 0;
    for (const fiches::Fiche* fiche : fiches) {
        if (fiche->rate > 0 && (fiche->age == 0 || fiche->age <= epoqueLimite)) {
            totalChances += fiche->rate;
            _chances.push_back({fiche, totalChances});
        }
    }
}

const fiches::Fiche* TirageAlea::tirage(const Monde& monde) const
{
    return vide() ? nullptr : tirage(monde.alea());
}

const fiches::Fiche* TirageAlea::tirage(double alea) const
{
    if (vide()) {
        return nullptr;
    }
    const auto rang = static_cast<std::int64_t>(alea * static_cast<double>(_chances.back().cumul));
    // Rates 3 and 1 give totals 3 and 4: ranks 0 to 2 fall to the first record, and an alea of
    // 0.75 gives rank 3, the second.
    return std::ranges::upper_bound(_chances, rang, {}, &Chance::cumul)->fiche;
}

} // namespace tarvel::jeuModele
