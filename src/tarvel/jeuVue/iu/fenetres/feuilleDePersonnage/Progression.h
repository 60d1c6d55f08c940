#pragma once

#include "tarvel/messages/Scores.h"

#include <functional>
#include <map>
#include <string>

namespace tarvel::jeuVue::iu {

/// Where the hero stands in one characteristic or skill: its numbers by the fields that the simulation tells them in.
struct Progression {
    using ChampScore = messages::ChampScore;

    messages::ParChamp<int> champs;
    /// The field that the sheet shows as its number: a gauge is listed by its maximum, the rest by their score.
    ChampScore montre = ChampScore::score;

    int operator[](ChampScore champ) const { return champs[champ]; }
    int& operator[](ChampScore champ) { return champs[champ]; }

    /// The number shown, which the formulas of the descriptions also reckon with.
    int score() const { return champs[montre]; }
    /// Whether a change of `champ` changes what the sheet shows.
    bool affiche(ChampScore champ) const
    {
        return champ == montre || champ == ChampScore::scoreBase || champ == ChampScore::xp ||
               champ == ChampScore::xpMin || champ == ChampScore::xpMax;
    }

    /// The fraction of the way to the next level; 0 until the level's bounds are known.
    double niveauSuivant() const
    {
        const int xp = champs[ChampScore::xp];
        const int xpMin = champs[ChampScore::xpMin];
        const int xpMax = champs[ChampScore::xpMax];
        return xpMax == xpMin ? 0 : static_cast<double>(xp - xpMin) / (xpMax - xpMin);
    }
};

using Progressions = std::map<std::string, Progression, std::less<>>;

} // namespace tarvel::jeuVue::iu
