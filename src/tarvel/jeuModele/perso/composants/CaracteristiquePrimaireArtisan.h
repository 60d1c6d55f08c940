#pragma once

#include "platform/core/Timer.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"

#include <string>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

/// An adventurer's gauge. It fills again by itself, and what food or healing gives it comes in point by point.
class CaracteristiquePrimaireArtisan : public CaracteristiquePrimaire {
public:
    /// `fiche` is the characteristic's record, which sets both paces; without one the gauge has neither.
    CaracteristiquePrimaireArtisan(EventLoop& boucle, std::string idCarac, int valeur, const fiches::Fiche* fiche);

    int recuperation = 0; ///< Points still to come.

    /// Points a tick, for both regeneration and recovery.
    int scoreRegeneration() const { return _scoreRegeneration; }
    void definir_scoreRegeneration(int points);
    /// What a house multiplies regeneration by.
    int multiplicateurRegeneration() const { return _multiplicateurRegeneration; }
    void definir_multiplicateurRegeneration(int facteur);

    void definir_scoreMax(int scoreMax) override;

    /// The maximum without equipment.
    int scoreMaxBase() const { return _scoreMaxBase; }
    virtual void definir_scoreMaxBase(int scoreMaxBase) { _scoreMaxBase = scoreMaxBase; }
    double bonusEquipement() const;

    /// Adds to the points to come. A gauge whose record gives no pace of recovery takes them at once.
    void recuperer(int points) override;
    int resteRecuperer() const override { return _scoreMax - _score - recuperation; }

    /// Together they keep the gauge as full as it was across a change of maximum.
    void enregistrerCoef() { _coefEnregistre = coef(); }
    virtual void chargerCoef();

    void arreter();
    void reprendre();
    void detruire() override;

protected:
    void stocker_score(int score) override;
    virtual void recuperer_un_pas();
    void annoncer(const CaracteristiquePrimaireEvent::Type& type, double valeur)
    {
        emit(type, {.id = id, .score = valeur});
    }

private:
    bool regenere() const { return _tempsRegeneration > 0 && _scoreMax > 0; }
    bool recupere() const { return _tempsRecuperation > 0 && _scoreMax > 0; }
    double pas_regeneration() const { return static_cast<double>(_scoreRegeneration) * _multiplicateurRegeneration; }
    void regenerer_un_pas();
    /// Starts or stops the regeneration after a change of the score, the maximum or the step.
    void regler_regeneration();
    void regler_periodes();

    int _scoreMaxBase;
    int _scoreRegeneration = 1;
    int _multiplicateurRegeneration = 1;
    double _tempsRegeneration;
    double _tempsRecuperation;
    double _coefEnregistre = 1;
    bool _enMarche = true;
    Timer _timerRegeneration;
    Timer _timerRecuperation;
};

} // namespace tarvel::jeuModele
