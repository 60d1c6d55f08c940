#pragma once

#include "tarvel/jeuVue/effets/Effet.h"

namespace tarvel::jeuVue {

/// The gain or loss of a resource.
class EffetRessource : public Effet {
public:
    EffetRessource(const iu::Contexte& contexte, Vec2 point, double echelle, std::string_view ressource, int quantite,
                   int animation);
};

} // namespace tarvel::jeuVue
