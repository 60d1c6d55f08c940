#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/effets/Effet.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string_view>

namespace tarvel::jeuVue {

/// The layer of rising and falling resources. Those of one frame stand side by side.
class EffetsRessource : public Container {
public:
    explicit EffetsRessource(const iu::Contexte& contexte);

    void ajouter_effet(Vec2 point, double echelle, std::string_view id, int quantite, int animation);

private:
    void finir_image();

    iu::Contexte _contexte;
    int _nbRessourcesPositives = 0;
    int _nbRessourcesNegatives = 0;
};

} // namespace tarvel::jeuVue
