#pragma once

#include "tarvel/jeuModele/perso/Combattant.h"

#include <memory>
#include <vector>

namespace tarvel::jeuModele {

/// A fighter with extra attacks, each with its own cooldown and reach. Once it has struck it keeps trying them all, so
/// that a short one strikes as soon as the target comes near.
class CombattantAvance : public Combattant {
public:
    explicit CombattantAvance(Monde& sonMonde);

    void init(const Fiche& donnee) override;

    std::vector<std::shared_ptr<Attaque>> attaquesSupplementaires; ///< Numbered from 1.

protected:
    void ajouter_attaque_supplementaire(const ProfilAttaque& profil, double tempsAttaque);
    void effacer_attaques_supplementaires();

    void frapper() override;
    void pour_chaque_attaque(void (Attaque::*operation)()) override;

private:
    Minuteur _attaqueTimer;
};

} // namespace tarvel::jeuModele
