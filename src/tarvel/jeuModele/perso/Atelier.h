/*
 * Joins a building and a producer in one object, which hands itself out as its own producer.
 */
#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/Producteur.h"

namespace tarvel::jeuModele {

/// A building where townsfolk make things.
class Atelier : public Batiment, public Producteur {
public:
    explicit Atelier(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Producteur* producteur() override { return this; }

protected:
    void signaler_quantite() override;
};

} // namespace tarvel::jeuModele
