#pragma once

#include "tarvel/jeuModele/perso/Minuteur.h"

namespace tarvel::jeuModele {

class Artisan;

/// The gauge that fills, half a second at a time, while a hero does one period of slow work.
class JaugeTravail {
public:
    explicit JaugeTravail(Artisan& joueur);

    /// Starts empty, for a period of that many milliseconds. One too short for a single step shows nothing.
    void demarrer(double periode);
    /// The period is over, should the last step be due at the same instant.
    void completer();
    void arreter();
    bool en_marche() const { return _timerJauge.en_marche(); }

private:
    void actualiser_jauge();
    void annoncer(double coef);

    Artisan& _joueur;
    Minuteur _timerJauge;
};

} // namespace tarvel::jeuModele
