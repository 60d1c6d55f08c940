#pragma once

#include "tarvel/jeuModele/perso/Reparable.h"
#include "tarvel/jeuModele/perso/Serviteur.h"

namespace tarvel::jeuModele {

/// A golem: it fights and obeys like a soldier, but is built, repaired and plundered like a building.
class BatimentMobile final : public Serviteur, public Reparable {
public:
    explicit BatimentMobile(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Reparable* reparation() override { return this; }
    void gerer_mort(Perso& tueur) override;
};

} // namespace tarvel::jeuModele
