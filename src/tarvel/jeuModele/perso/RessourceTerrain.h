#pragma once

#include "tarvel/jeuModele/perso/Perso.h"
#include "tarvel/jeuModele/perso/Producteur.h"

namespace tarvel::jeuModele {

/// A tree, a rock or a carcass: it has no life and no side, and goes when its stock is used up.
class RessourceTerrain final : public Perso, public Producteur {
public:
    explicit RessourceTerrain(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Producteur* producteur() override { return this; }
};

} // namespace tarvel::jeuModele
