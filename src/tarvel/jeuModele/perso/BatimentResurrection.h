#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"

namespace tarvel::jeuModele {

class Artisan;

/// A shrine, where ghosts come back to life.
class BatimentResurrection final : public Batiment {
public:
    explicit BatimentResurrection(Monde& sonMonde);

    void init(const Fiche& donnee) override;

    /// Revives the townsperson, and falls when that was its last use.
    void ressusciter(Artisan& artisan);

    int resurrection = 0;      ///< The uses left; one that starts with none never runs out.
    int tempsResurrection = 0; ///< Milliseconds.
};

} // namespace tarvel::jeuModele
