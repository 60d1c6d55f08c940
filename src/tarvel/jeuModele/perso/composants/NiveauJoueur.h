#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/perso/composants/Niveaux.h"

namespace tarvel::jeuModele {

struct NiveauEvent {
    static constexpr EventType<NiveauEvent> GAIN_NIVEAU{"gainNiveau"};

    int niveau = 0;
};

/// The hero's overall level, earned by the experience of all its characteristics and skills together.
class NiveauJoueur : public EventDispatcher {
public:
    static constexpr int xpPremierNivSuivant = 10000;

    int niveau() const { return _progression.niveau(); }
    double xp() const { return _progression.xp(); }
    void definir_xp(double xp);

private:
    Niveaux _progression{xpPremierNivSuivant, 1};
};

} // namespace tarvel::jeuModele
