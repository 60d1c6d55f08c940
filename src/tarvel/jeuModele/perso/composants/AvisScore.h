#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/Scores.h"

#include <initializer_list>
#include <utility>

namespace tarvel::jeuModele {

/// The news that every family of the hero's scores tells, declared once: the score, its base, the experience, the
/// thresholds of the level, and the level gained. Each family's event derives from it, adds its own news, and says in
/// `CHAMPS` which event tells which field of the table of scores.
template <class Event>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): the events are aggregates, built where they are raised.
struct AvisScore {
    using Type = EventType<Event>;
    static constexpr Type ACTUALISER_SCORE{"actualiserScore"};
    static constexpr Type ACTUALISER_SCORE_BASE{"actualiserScoreBase"};
    static constexpr Type ACTUALISER_XP{"actualiserXp"};
    static constexpr Type ACTUALISER_XP_MIN{"actualiserXpMin"};
    static constexpr Type ACTUALISER_XP_MAX{"actualiserXpMax"};
    static constexpr Type GAIN_NIVEAU{"gainNiveau"};

    using ChampsPropres = std::initializer_list<std::pair<messages::ChampScore, const Type*>>;

    /// The fields that every family tells, and those of the family, which may tell a field by another event.
    static constexpr messages::ParChamp<const Type*> champs(ChampsPropres propres = {})
    {
        using enum messages::ChampScore;
        auto table = messages::par_champ<Type>({{score, &ACTUALISER_SCORE},
                                                {scoreBase, &ACTUALISER_SCORE_BASE},
                                                {xp, &ACTUALISER_XP},
                                                {xpMin, &ACTUALISER_XP_MIN},
                                                {xpMax, &ACTUALISER_XP_MAX}});
        for (const auto& [champ, type] : propres)
            table.definir(champ, type);
        return table;
    }
};

} // namespace tarvel::jeuModele
