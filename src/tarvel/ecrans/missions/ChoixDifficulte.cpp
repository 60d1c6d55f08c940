/*
 * Fills the picker from the translated difficulty names, in their order, and pairs each with the
 * icon of its score.
 */
#include "tarvel/ecrans/missions/ChoixDifficulte.h"

#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/missions/AvanceeCampagne.h"

namespace tarvel::ecrans {

ChoixDifficulte::ChoixDifficulte(const commun::Services& services, const TextureAtlas& icones) : Picker(services.theme)
{
    std::vector<PickerItem> difficultes;
    for (const Json& libelle : services.langues.groupe("screens.campaign.difficulties")) {
        // The items already made give the score: the first gets 1. Past six, further names share
        // the icon of 6.
        const int score = std::min(static_cast<int>(difficultes.size()) + 1, AvanceeCampagne::SCORE_MAX);
        difficultes.push_back({libelle.is_string() ? libelle.get<std::string>() : std::to_string(score),
                               icones.texture(std::to_string(score))});
    }
    set_items(std::move(difficultes));
}

} // namespace tarvel::ecrans
