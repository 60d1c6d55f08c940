#pragma once

#include "tarvel/jeuModele/perso/Perso.h"

namespace tarvel::jeuModele {

class Artisan;
class Fondations;

/// A pile of one item or resource on the ground, and the rules by which the dead and the ruined drop such piles.
class Tresor final : public Perso {
public:
    static constexpr int TAILLE = 24;

    explicit Tresor(Monde& sonMonde);

    /// The victim loses a part of what it carries. Some of that goes to a townsperson who killed it at arm's length,
    /// or else falls to the ground.
    static void piller_perso(Artisan& victime, Perso& tueur);
    /// Drops a part of what has been paid so far.
    static void piller_fondations(Fondations& chantier);
    /// Drops a part of what the building or golem cost.
    static void piller_batiment(Perso& batiment);

    void init(const Fiche& donnee) override;

    /// Gives itself to a townsperson within reach and leaves the map; false for one that is too far.
    bool ramasser(Artisan& artisan);

    int quantite = 0;
};

} // namespace tarvel::jeuModele
