#pragma once

#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/ScoreJoueur.h"

namespace tarvel::jeuModele {

/// The hero's secondary characteristic: it gains a point a level and reports every change.
class CaracteristiqueSecondaireJoueur
    : public CaracteristiqueSecondaire,
      public ScoreJoueur<CaracteristiqueSecondaireJoueur, CaracteristiqueSecondaireEvent> {
public:
    static constexpr int coefGainXp = 1;

    using CaracteristiqueSecondaire::CaracteristiqueSecondaire;

    void definir_score(int score) override;
    void definir_scoreBase(int scoreBase) override;

    void definir_xp(double xp);

    void recuperer_infos();
};

} // namespace tarvel::jeuModele
