#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tarvel::messages {

/// The hero's scores, by family: the gauges (life and the other primary characteristics), the secondary
/// characteristics and the skills.
enum class FamilleScore { jauge, carac, competence };

/// Which of a score's numbers a channel carries. The field keeps this name from the model's event to the widget. The
/// list declares `ChampScore` and its count, `NB_CHAMPS`.
#define TARVEL_CHAMPS_SCORES(CHAMP)                                                                                    \
    CHAMP(score) CHAMP(scoreBase) CHAMP(recuperation) CHAMP(scoreMax) CHAMP(xp) CHAMP(xpMin) CHAMP(xpMax)

#define TARVEL_NOM_DE_CHAMP(nom) nom, // NOLINT(bugprone-macro-parentheses)
enum class ChampScore { TARVEL_CHAMPS_SCORES(TARVEL_NOM_DE_CHAMP) };
#undef TARVEL_NOM_DE_CHAMP

#define TARVEL_UN_CHAMP(nom) +1 // NOLINT(bugprone-macro-parentheses): a term of the sum
inline constexpr std::size_t NB_CHAMPS = 0 TARVEL_CHAMPS_SCORES(TARVEL_UN_CHAMP);
#undef TARVEL_UN_CHAMP

/// One value for each field of a score.
template <class T>
struct ParChamp {
    std::array<T, NB_CHAMPS> valeurs{};
    /// Which fields were given a value by `definir`. Kept apart from the values, so that a table of pointers can be
    /// asked at compile time even where the sanitizers keep the compiler from comparing addresses there.
    std::array<bool, NB_CHAMPS> tenus{};

    constexpr T& operator[](ChampScore champ) { return valeurs[static_cast<std::size_t>(champ)]; }
    constexpr const T& operator[](ChampScore champ) const { return valeurs[static_cast<std::size_t>(champ)]; }

    constexpr void definir(ChampScore champ, T valeur)
    {
        (*this)[champ] = valeur;
        tenus[static_cast<std::size_t>(champ)] = true;
    }
    constexpr bool tient(ChampScore champ) const { return tenus[static_cast<std::size_t>(champ)]; }
};

/// The fields that a family has, each with what stands for it (an event, say); the others hold null.
template <class T>
constexpr ParChamp<const T*> par_champ(std::initializer_list<std::pair<ChampScore, const T*>> champs)
{
    ParChamp<const T*> table;
    for (const auto& [champ, valeur] : champs)
        table.definir(champ, valeur);
    return table;
}

/// One channel of the hero's scores: the family that sends on it, the field that it carries (in a
/// `MessageInfosScore`), and the name that it is published under.
struct CanalScore {
    FamilleScore famille;
    ChampScore champ;
    std::string_view nom;
};

/// Every channel of the hero's scores, in one place. `Protocole::scores` holds them in this order; the simulation sends
/// each score's changes on the row of its family and field, and the interface takes each row to its widgets.
inline constexpr std::array CANAUX_SCORES = std::to_array<CanalScore>({
    {FamilleScore::jauge, ChampScore::score, "messageInfosCaracteristiquePrimaireScore"},
    {FamilleScore::jauge, ChampScore::scoreBase, "messageInfosCaracteristiquePrimaireScoreBase"},
    {FamilleScore::jauge, ChampScore::recuperation, "messageInfosCaracteristiquePrimaireRecuperation"},
    {FamilleScore::jauge, ChampScore::scoreMax, "messageInfosCaracteristiquePrimaireScoreMax"},
    {FamilleScore::jauge, ChampScore::xp, "messageInfosCaracteristiquePrimaireXp"},
    {FamilleScore::jauge, ChampScore::xpMin, "messageInfosCaracteristiquePrimaireXpMin"},
    {FamilleScore::jauge, ChampScore::xpMax, "messageInfosCaracteristiquePrimaireXpMax"},
    {FamilleScore::carac, ChampScore::score, "messageInfosCaracteristiqueSecondaireScore"},
    {FamilleScore::carac, ChampScore::scoreBase, "messageInfosCaracteristiqueSecondaireScoreBase"},
    {FamilleScore::carac, ChampScore::xp, "messageInfosCaracteristiqueSecondaireXp"},
    {FamilleScore::carac, ChampScore::xpMin, "messageInfosCaracteristiqueSecondaireXpMin"},
    {FamilleScore::carac, ChampScore::xpMax, "messageInfosCaracteristiqueSecondaireXpMax"},
    {FamilleScore::competence, ChampScore::score, "messageInfosCompetenceScore"},
    {FamilleScore::competence, ChampScore::scoreBase, "messageInfosCompetenceScoreBase"},
    {FamilleScore::competence, ChampScore::xp, "messageInfosCompetenceXp"},
    {FamilleScore::competence, ChampScore::xpMin, "messageInfosCompetenceXpMin"},
    {FamilleScore::competence, ChampScore::xpMax, "messageInfosCompetenceXpMax"},
});

/// The row of a family's field; `CANAUX_SCORES.size()` when the family has no such field.
constexpr std::size_t ligne_score(FamilleScore famille, ChampScore champ)
{
    std::size_t ligne = 0;
    while (ligne < CANAUX_SCORES.size() &&
           (CANAUX_SCORES[ligne].famille != famille || CANAUX_SCORES[ligne].champ != champ))
        ++ligne;
    return ligne;
}

/// Whether the family has a channel for that field. Where an assertion finds it false, the compiler prints this name
/// with the family and the field, which so says which row of `CANAUX_SCORES` is missing.
template <FamilleScore famille, ChampScore champ>
constexpr bool la_famille_a_un_canal_pour_le_champ = ligne_score(famille, champ) < CANAUX_SCORES.size();

} // namespace tarvel::messages
