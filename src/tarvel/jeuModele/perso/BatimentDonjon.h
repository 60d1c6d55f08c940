#pragma once

#include "tarvel/jeuModele/perso/BatimentOffensif.h"

#include <vector>

namespace tarvel::jeuModele {

/// A lair: a tower that heals itself and sends out groups of monsters.
class BatimentDonjon final : public BatimentOffensif {
public:
    explicit BatimentDonjon(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    /// Sizes its groups for a town of that many characters.
    void init_vagues(int population);

    int nbMonstresParVagues = 0;
    int epoque = 0; ///< Its town's: no monster of a later one is sent.

protected:
    void actualiser_vie() override;

private:
    void regenerer();
    void envoyer_groupe();

    Minuteur _timerRegeneration;
    Minuteur _timerVagues;
    std::vector<const Fiche*> _monstres;
};

} // namespace tarvel::jeuModele
