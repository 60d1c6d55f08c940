#pragma once

#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/ScoreJoueur.h"

namespace tarvel::jeuModele {

/// The hero's gauge. It stops at 0, learns from every loss, and reports all that happens to it.
class CaracteristiquePrimaireJoueur : public CaracteristiquePrimaireArtisan,
                                      public ScoreJoueur<CaracteristiquePrimaireJoueur, CaracteristiquePrimaireEvent> {
public:
    using CaracteristiquePrimaireArtisan::CaracteristiquePrimaireArtisan;

    void definir_score(int score) override;
    void definir_scoreMaxBase(int scoreMaxBase) override;
    void chargerCoef() override;

    /// Each level reached adds a point to the score and to both maxima.
    void definir_xp(double xp);

    void actualiser_recuperation();
    void recuperer_infos();

private:
    void recuperer_un_pas() override;
};

} // namespace tarvel::jeuModele
