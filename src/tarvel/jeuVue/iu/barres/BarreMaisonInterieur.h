#pragma once

#include "tarvel/jeuVue/iu/barres/Barre.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// The bar of the hero's house, whose one button demolishes it.
class BarreMaisonInterieur : public Barre {
public:
    BarreMaisonInterieur(const Contexte& contexte, Container& conteneur);

    std::shared_ptr<Bouton> boutonDemolir;
};

} // namespace tarvel::jeuVue::iu
