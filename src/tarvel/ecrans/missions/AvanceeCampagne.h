#pragma once

#include "tarvel/ecrans/missions/ChargementMissions.h"

#include <vector>

namespace tarvel::ecrans {

/// How far a hero has come in the campaign. A score is the highest difficulty won, from 1 to 6, or 0: its first three
/// points are stars and the others gold.
struct AvanceeCampagne {
    static constexpr int SCORE_MAX = 6;
    static constexpr int ETOILES_PAR_MISSION = 3;

    /// `scoresHeros` is the hero's `missions` object. A finished campaign opens every mission to every hero.
    AvanceeCampagne(const std::vector<Mission>& missions, const Json& scoresHeros, bool campagneTerminee);

    /// One for each mission of the campaign.
    std::vector<int> scores;
    /// Missions are open from the first one on.
    int nbOuvertes = 0;
    /// The first mission not yet won, else the last; -1 in an empty campaign.
    int prochaine = -1;
    int nbEtoiles = 0;
    int nbOr = 0;
};

} // namespace tarvel::ecrans
