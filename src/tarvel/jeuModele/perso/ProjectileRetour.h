#pragma once

#include "tarvel/jeuModele/perso/Projectile.h"

namespace tarvel::jeuModele {

/// A missile that flies back along its own line when it has hit nothing. A launcher who catches it gets items back.
class ProjectileRetour final : public Projectile {
public:
    ProjectileRetour(Monde& sonMonde, fiches::Quantites objets);

    fiches::Quantites idObjet;
    bool retour = false; ///< On its way back.

protected:
    void deplacer() override;
    void finir_deplacement() override;

private:
    bool rattrape() const;
};

} // namespace tarvel::jeuModele
