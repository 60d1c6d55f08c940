#pragma once

#include "tarvel/jeuModele/perso/Soldat.h"

namespace tarvel::jeuModele {

/// A soldier whose blows heal its own side. It heals from a pool, and dies once it has given more than it had.
class Guerisseur final : public Soldat {
public:
    explicit Guerisseur(Monde& sonMonde);

    void ajouter_bonus(double bonus);
    int toucher3(Vivant& cible, const Coup& coup) override;

    int scoreGuerison = 0; ///< What is left of the pool.

protected:
    void gerer_ia() override;
    bool verifier_cible_combat() override;
};

} // namespace tarvel::jeuModele
