#pragma once

#include "tarvel/jeuModele/perso/Vivant.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvel::jeuModele {

/// A building site. Townsfolk bring it one unit of resource after another, its life grows with them, and at the last it
/// asks for its building and goes. Its own kind is the stage kind, which gives the footprint and the defence.
class Fondations final : public Vivant {
public:
    /// What is still owed of one resource.
    struct Dette {
        std::string nom;
        int quantite = 0;
    };

    /// `temps` is the number of seconds between two ticks of work. One unit of each resource counts as paid.
    Fondations(Monde& sonMonde, double temps, const Fiche& batiment, double bonus, int camp, std::string animation,
               Perso* fondateur);

    void init(const Fiche& donnee) override;

    /// Adds units, all taken off the first debt.
    void construire(int unites);
    int constructionRestante() const { return tempsTotal - tempsConstruction; }

    void gerer_mort(Perso& tueur) override;

    int etape = 0; ///< The picture shown, below `derniereEtape`.
    int derniereEtape = 0;
    int travailDuree;            ///< Milliseconds.
    const Fiche* const creation; ///< What it raises; never null.
    double bonusCreation;
    std::string anim;
    std::shared_ptr<Perso> createur;
    std::vector<Dette> coutRessource; ///< In the order of the resources' `no`.
    int tempsConstruction = 0;        ///< The units built.
    int tempsTotal = 0;

protected:
    void apres_destruction() override;

private:
    int vie_batie() const;
    void finir();
};

} // namespace tarvel::jeuModele
