#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"

namespace tarvel::jeuModele {

/// A house. Its record gives its owner bonuses, as a worn item's does.
class Maison final : public Batiment {
public:
    static constexpr int SANS_PROPRIETAIRE = -1;

    explicit Maison(Monde& sonMonde) : Batiment(sonMonde) {}

    int proprietaire = SANS_PROPRIETAIRE; ///< An entity id.
};

} // namespace tarvel::jeuModele
