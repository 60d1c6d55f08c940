#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/perso/composants/AvisScore.h"

#include <string>

namespace tarvel::jeuModele {

/// News of a gauge. The hero's gauges raise them all; an adventurer's only the score and the maximum.
struct CaracteristiquePrimaireEvent : AvisScore<CaracteristiquePrimaireEvent> {
    static constexpr Type ACTUALISER_RECUPERATION{"actualiserRecuperation"};
    static constexpr Type ACTUALISER_SCORE_MAX{"actualiserScoreMax"};
    static constexpr Type GAGNER_XP{"gagnerXp"};

    static constexpr messages::FamilleScore FAMILLE = messages::FamilleScore::jauge;
    static constexpr messages::ParChamp<const Type*> CHAMPS = champs({
        {messages::ChampScore::recuperation, &ACTUALISER_RECUPERATION},
        {messages::ChampScore::scoreMax, &ACTUALISER_SCORE_MAX},
    });

    std::string id;
    double score = 0;
};

/// A gauge: the life of whatever is not an adventurer. The score never exceeds the maximum, but may fall below 0.
class CaracteristiquePrimaire : public EventDispatcher {
public:
    CaracteristiquePrimaire(std::string idCarac, int valeur);

    const std::string id;

    int score() const { return _score; }
    virtual void definir_score(int score) { stocker_score(score); }

    int scoreMax() const { return _scoreMax; }
    virtual void definir_scoreMax(int scoreMax);

    /// The score as a fraction of the maximum; 0 for a gauge without a maximum.
    double coef() const;
    /// Brings back a saved fraction. That is no loss, and earns no experience.
    void definir_coef(double coef);

    double coefBonus() const { return _scoreMax * 0.01; }

    virtual void recuperer(int points);
    /// The points missing, beyond those already on their way.
    virtual int resteRecuperer() const { return _scoreMax - _score; }

    virtual void detruire() {}

protected:
    virtual void stocker_score(int score);
    void ajouter_points(double points);

    int _score;
    int _scoreMax;
};

} // namespace tarvel::jeuModele
