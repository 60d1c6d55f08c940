#pragma once

#include "tarvel/jeuVue/effets/Effet.h"

namespace tarvel::jeuVue {

/// The gain or loss of an item. A timed one shows its duration in place of the change.
class EffetObjet : public Effet {
public:
    EffetObjet(const iu::Contexte& contexte, Vec2 point, double echelle, std::string_view objet, int quantite,
               int duree);
};

} // namespace tarvel::jeuVue
