#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/perso/composants/AvisScore.h"

#include <string>
#include <utility>

namespace tarvel::jeuModele {

/// News of one of the hero's secondary characteristics.
struct CaracteristiqueSecondaireEvent : AvisScore<CaracteristiqueSecondaireEvent> {
    static constexpr messages::FamilleScore FAMILLE = messages::FamilleScore::carac;
    static constexpr messages::ParChamp<const Type*> CHAMPS = champs();

    std::string id;
    int score = 0;
};

/// A plain score such as attack or strength, with and without bonuses. 100 is ordinary.
class CaracteristiqueSecondaire : public EventDispatcher {
public:
    CaracteristiqueSecondaire(std::string idCarac, int valeur)
        : id(std::move(idCarac)), _score(valeur), _scoreBase(valeur)
    {
    }

    const std::string id;

    int score() const { return _score; }
    virtual void definir_score(int score) { _score = score; }

    int scoreBase() const { return _scoreBase; }
    virtual void definir_scoreBase(int scoreBase) { _scoreBase = scoreBase; }

    double coefBonus() const { return _score * 0.01; }

private:
    int _score;
    int _scoreBase;
};

} // namespace tarvel::jeuModele
