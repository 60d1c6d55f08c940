#pragma once

#include "tarvel/jeuModele/Configuration.h"

#include <optional>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Monde;
class Perso;
class Persos;

/// Peoples an empty world from the game configuration. What names a missing record, or finds no room, is left out.
class NouveauMonde {
public:
    NouveauMonde(Monde& monde, const Configuration& config);

    /// The towns, the heroes and the other inhabitants with their stocks, what a mission has built beforehand, and the
    /// land's resources. The ground must be there.
    void init();

    /// The starting items. Gaining an item consults the behaviour module, so this comes after that has been set up.
    void init2();

private:
    void peupler_ville(int no);
    void creer_habitants(int no, platform::Vec2 site, int nombre);
    const fiches::Fiche* tirer_habitant(int no) const;
    const fiches::Fiche* peuple(int no) const;
    const Configuration::Ville* ville_de(const Perso& perso) const;
    void donner_stocks();

    void prefabriquer(const Configuration::Prefabrique& entree);
    std::optional<platform::Vec2> placer(const Configuration::Prefabrique& entree, const fiches::Fiche& fiche,
                                         const Perso* proprietaire) const;
    void entamer_chantier(const fiches::Fiche& fiche, platform::Vec2 place, Perso& proprietaire, double avancement);
    void confier(Perso& perso, Perso& proprietaire, int ordre);

    void semer_ressources();

    Monde& _monde;
    Persos& _persos;
    const Configuration& _config;
};

} // namespace tarvel::jeuModele
