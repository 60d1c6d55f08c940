#pragma once

#include "tarvel/jeuModele/perso/Couts.h"

namespace tarvel::jeuModele {

class Artisan;
class Fondations;
class Perso;

/// One tick of a townsperson's work on a building: raising it on its site, or mending it.
class Construction {
public:
    explicit Construction(Artisan& artisan) : _artisan(artisan) {}

    void construire(Fondations& chantier);
    /// The target must be of a kind that can be mended.
    void reparer(Perso& cible);

private:
    bool apporter(Fondations& chantier, const fiches::Build& couts);
    void finir_reparation(const Perso& cible);

    Artisan& _artisan;
};

} // namespace tarvel::jeuModele
