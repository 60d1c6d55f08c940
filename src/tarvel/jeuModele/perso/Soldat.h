#pragma once

#include "tarvel/jeuModele/perso/Serviteur.h"

namespace tarvel::jeuModele {

/// A fighter recruited by a town.
class Soldat : public Serviteur {
public:
    explicit Soldat(Monde& sonMonde);

    /// Walks to the rally point of its kind, if there is one, and takes it as its post.
    void gerer_creation();
};

} // namespace tarvel::jeuModele
