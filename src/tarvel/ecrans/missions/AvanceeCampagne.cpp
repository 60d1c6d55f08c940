/*
 * Turns a hero's saved scores into the missions open to them and their totals of stars and gold.
 */
#include "tarvel/ecrans/missions/AvanceeCampagne.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace tarvel::ecrans {

AvanceeCampagne::AvanceeCampagne(const std::vector<Mission>& missions, const Json& scoresHeros, bool campagneTerminee)
{
    for (const Mission& mission : missions)
        scores.push_back(bounded(json::integer(scoresHeros, mission.id), 0, SCORE_MAX));

    const int nbMissions = static_cast<int>(missions.size());
    // Scores 4, 2, 0, 0 give next mission 2, three open, 5 stars and 1 gold. With no 0 left, the
    // search ends past the last mission, hence the cap.
    prochaine = std::min(static_cast<int>(std::ranges::find(scores, 0) - scores.begin()), nbMissions - 1);
    nbOuvertes = campagneTerminee ? nbMissions : prochaine + 1;
    for (int i = 0; i < nbOuvertes; ++i) {
        nbEtoiles += std::min(scores[i], ETOILES_PAR_MISSION);
        nbOr += std::max(scores[i] - ETOILES_PAR_MISSION, 0);
    }
}

} // namespace tarvel::ecrans
