#pragma once

#include "platform/core/Json.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Niveaux.h"

namespace tarvel::jeuModele {

/// The hero's secondary characteristic: it gains a point a level and reports every change.
class CaracteristiqueSecondaireJoueur : public CaracteristiqueSecondaire {
public:
    static constexpr int coefGainXp = 1;

    using CaracteristiqueSecondaire::CaracteristiqueSecondaire;

    void definir_score(int score) override;
    void definir_scoreBase(int scoreBase) override;

    const Niveaux& progression() const { return _progression; }
    double xp() const { return _progression.xp(); }
    void definir_xp(double xp);

    void recuperer_infos();
    Json sauvegarde() const;

private:
    void annoncer(const CaracteristiqueSecondaireEvent::Type& type, int valeur) { emit(type, {id, valeur}); }
    void annoncer_seuils();

    Niveaux _progression;
};

} // namespace tarvel::jeuModele
