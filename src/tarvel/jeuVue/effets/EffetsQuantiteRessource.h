#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string>

namespace tarvel::jeuVue {

/// The layer of new totals beside the hero: gains on the right, losses on the left, one label to a resource or item.
class EffetsQuantiteRessource : public Container {
public:
    explicit EffetsQuantiteRessource(const iu::Contexte& contexte);

    void ajouter_effet(Vec2 point, double echelle, const std::string& id, int total, bool gain, bool objet = false,
                       int duree = 0);

private:
    iu::Contexte _contexte;
};

} // namespace tarvel::jeuVue
