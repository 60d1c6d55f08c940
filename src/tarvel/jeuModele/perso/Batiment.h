#pragma once

#include "tarvel/jeuModele/perso/Reparable.h"
#include "tarvel/jeuModele/perso/Vivant.h"

namespace tarvel::jeuModele {

/// A finished building. Its ruins leave loot.
class Batiment : public Vivant, public Reparable {
public:
    explicit Batiment(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Reparable* reparation() override { return this; }
    void gerer_mort(Perso& tueur) override;
};

} // namespace tarvel::jeuModele
