#pragma once

#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"

namespace tarvel::jeuModele {

struct ObjetTemporaireJoueurEvent : ObjetTemporaireEvent {
    static constexpr EventType<ObjetTemporaireJoueurEvent> ACTUALISER_TEMPS{"actualiserTemps"};

    int temps = 0; ///< Seconds left.
};

/// The hero's timed item, which tells the time left every second.
class ObjetTemporaireJoueur : public ObjetTemporaire {
public:
    using ObjetTemporaire::ObjetTemporaire;

private:
    void passer_une_seconde() override { emit(ObjetTemporaireJoueurEvent::ACTUALISER_TEMPS, {{this}, tempsRestant()}); }
};

} // namespace tarvel::jeuModele
