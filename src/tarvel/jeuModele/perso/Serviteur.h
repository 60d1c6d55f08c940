#pragma once

#include "tarvel/jeuModele/perso/CombattantAvance.h"

namespace tarvel::jeuModele {

/// What soldiers and golems share: a standing order, and a guard post to which they go back when idle.
class Serviteur : public CombattantAvance {
public:
    static constexpr int ORDRE_ATTAQUE = 0;
    static constexpr int ORDRE_DEFENSE = 1;
    static constexpr int ORDRE_PATROUILLE = 2;
    static constexpr int ORDRE_ARRET = 3;

    /// Takes that post, with its back to the reference point.
    void definir_origine(int posteX, int posteY, double referenceX, double referenceY);
    /// Walks to its post or, once there, turns the way that it guards.
    void revenir_origine();

    void aller(double versX, double versY) override;
    void attaquer(Vivant& cible) override;

    int ordre;
    int origineX = 0;
    int origineY = 0;
    int origineOrientation = ORIENTATION_BAS;
    bool revenirPositionOrigine = true; ///< It is due back at its post.

protected:
    Serviteur(Monde& sonMonde, int ordreInitial);

    void gerer_ia() override;
    void deplacer() override;

private:
    bool a_son_poste() const;
};

} // namespace tarvel::jeuModele
