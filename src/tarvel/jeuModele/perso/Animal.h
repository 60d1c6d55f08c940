#pragma once

#include "tarvel/jeuModele/perso/Mobile.h"

namespace tarvel::jeuModele {

/// A wandering animal that is hunted for what its death leaves.
class Animal final : public Mobile {
public:
    explicit Animal(Monde& sonMonde) : Mobile(sonMonde) {}

    void ajouter_bonus(double bonus) { bonusCreation = bonus; }

    double bonusCreation = 1;

protected:
    double bonus_depouille() const override { return bonusCreation; }
};

} // namespace tarvel::jeuModele
