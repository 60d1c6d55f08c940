#pragma once

#include "tarvel/jeuModele/Decompte.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"

namespace tarvel::jeuModele {

class ObjetTemporaire;

struct ObjetTemporaireEvent {
    static constexpr EventType<ObjetTemporaireEvent> DISSIPER{"dissiper"};

    ObjetTemporaire* objet = nullptr;
};

/// A passing boon, worn like equipment until its time runs out.
class ObjetTemporaire : public ObjetEquipe {
public:
    ObjetTemporaire(EventLoop& boucle, const fiches::Fiche& fiche);

    /// In seconds. Setting it starts the countdown.
    int tempsRestant() const { return _timer.restant(); }
    void definir_tempsRestant(int secondes);
    void augmenterTemps(int secondes) { _timer.prolonger(secondes); }

    void arreter() { _timer.stop(); }
    void reprendre();
    void detruire() override;

protected:
    virtual void passer_une_seconde() {}

private:
    Decompte _timer;
    bool _detruit = false;
};

} // namespace tarvel::jeuModele
