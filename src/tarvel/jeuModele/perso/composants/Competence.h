#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Random.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/perso/composants/AvisScore.h"

#include <string>

namespace tarvel::jeuModele {

/// News of one of the hero's skills.
struct CompetenceEvent : AvisScore<CompetenceEvent> {
    static constexpr Type ACTUALISER_SCORE_INFO{"actualiserScoreInfo"}; ///< The score to show.

    /// `ACTUALISER_SCORE` comes only when a level is gained; the view is told the score to show.
    static constexpr messages::FamilleScore FAMILLE = messages::FamilleScore::competence;
    static constexpr messages::ParChamp<const Type*> CHAMPS =
        champs({{messages::ChampScore::score, &ACTUALISER_SCORE_INFO}});

    std::string id;
    int score = 0;
};

/// A skill: it sets how much one tick of work yields, how long it takes, and how much can be carried. 100 is ordinary.
class Competence : public EventDispatcher {
public:
    Competence(std::string idCompetence, int valeur);

    const std::string id;

    /// Takes every bonus back.
    virtual void init() { _score = _scoreBase; }
    /// Whether `init` has anything to take back.
    virtual bool bonifiee() const { return _score != _scoreBase; }
    virtual void ajouter_bonus(int bonus) { _score += bonus; }

    int score() const { return _score; }
    void definir_score(int score) { _score = score; }

    int scoreBase() const { return _scoreBase; }
    void definir_scoreBase(int scoreBase) { _scoreBase = scoreBase; }

    /// The score that capacities are computed from.
    virtual int scoreSansBonus() const { return _score; }

    double coefBonus() const { return _score * 0.01; }

    /// The units that a tick of work makes: one for every 100 points, and the points left are the odds of one more.
    int multiplicateur(Random& hasard) const;

private:
    int _score;
    int _scoreBase;
};

} // namespace tarvel::jeuModele
