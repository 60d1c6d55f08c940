#pragma once

#include "tarvel/jeuModele/perso/Minuteur.h"
#include "tarvel/jeuModele/perso/Perso.h"

#include <string>

namespace tarvel::jeuModele {

/// A placeholder, such as a sapling, that turns into another entity after some seconds.
class Intermediaire final : public Perso {
public:
    /// The countdown starts at once, and lasts at least one second.
    Intermediaire(Monde& sonMonde, double temps, const Fiche& resultat, double bonus, int camp, std::string animation);

    int secondes_restantes() const { return _timer.restants(); }

    const Fiche* const creation; ///< What it turns into; never null.
    double bonusCreation;
    std::string anim;

private:
    void finir();

    Minuteur _timer;
};

} // namespace tarvel::jeuModele
