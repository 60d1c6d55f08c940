#pragma once

#include "tarvel/jeuModele/perso/Mobile.h"
#include "tarvel/jeuModele/perso/Producteur.h"

namespace tarvel::jeuModele {

/// An animal that is milked, shorn or tamed rather than hunted. It wanders, but stands still while it is worked.
class RessourceMobile final : public Mobile, public Producteur {
public:
    explicit RessourceMobile(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Producteur* producteur() override { return this; }

    /// Stops, and puts its next stroll off by that many milliseconds; with 0, by as many as the last time.
    void bloquer(double delai = 0);

protected:
    void signaler_quantite() override;
};

} // namespace tarvel::jeuModele
