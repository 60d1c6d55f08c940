#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/Coup.h"
#include "tarvel/jeuModele/perso/Minuteur.h"

namespace tarvel::fiches {
struct Special;
}

namespace tarvel::jeuModele {

/// A defence tower: at each tick it shoots at its target, or at the nearest enemy once the target is out of reach.
class BatimentOffensif : public Batiment, public Attaquant {
public:
    /// Milliseconds between two ticks, unless the kind has its own time.
    static constexpr int intervalAttaques = 1000;

    explicit BatimentOffensif(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Attaquant* attaquant() override { return this; }
    int toucher3(Vivant& cible, const Coup& coup) override;

    int attaque = 0;
    int attaqueDX = 0;
    int attaqueDY = 0;
    int portee = 0;
    const Fiche* projectile = nullptr; ///< Without one it never shoots.

protected:
    virtual void gerer_ia();
    /// One shot at the target.
    virtual void attaquer();
    /// Drops a target that has died or hidden; false when it then has none.
    bool verifier_cible();
    void choisir_cible();
    Vec2 point_de_tir() const;
    void lancer_projectile(Vec2 depart, const fiches::Special* special);
    void apres_destruction() override;

    Minuteur _gestionIA;
};

} // namespace tarvel::jeuModele
