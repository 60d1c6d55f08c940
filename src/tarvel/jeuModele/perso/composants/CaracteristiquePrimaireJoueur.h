#pragma once

#include "platform/core/Json.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Niveaux.h"

namespace tarvel::jeuModele {

/// The hero's gauge. It stops at 0, learns from every loss, and reports all that happens to it.
class CaracteristiquePrimaireJoueur : public CaracteristiquePrimaireArtisan {
public:
    using CaracteristiquePrimaireArtisan::CaracteristiquePrimaireArtisan;

    void definir_score(int score) override;
    void definir_scoreMaxBase(int scoreMaxBase) override;
    void chargerCoef() override;

    const Niveaux& progression() const { return _progression; }
    double xp() const { return _progression.xp(); }
    /// Each level reached adds a point to the score and to both maxima.
    void definir_xp(double xp);

    void actualiser_recuperation();
    void recuperer_infos();
    Json sauvegarde() const;

private:
    void recuperer_un_pas() override;
    void annoncer_seuils();

    Niveaux _progression;
};

} // namespace tarvel::jeuModele
