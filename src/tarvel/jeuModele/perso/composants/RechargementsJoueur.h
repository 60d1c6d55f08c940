#pragma once

#include "tarvel/jeuModele/perso/composants/Rechargements.h"

namespace tarvel::jeuModele {

/// The hero's cooldowns, which report the time left when they start and then every second.
class RechargementsJoueur : public Rechargements {
public:
    using Rechargements::Rechargements;

private:
    void suivre(Rechargement& rechargement) override;
    void relayer(const RechargementJoueurEvent& avis) { emit(RechargementJoueurEvent::ACTUALISER_TEMPS, avis); }
};

} // namespace tarvel::jeuModele
