#pragma once

#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string_view>

namespace tarvel::jeuVue::iu {

/// The picture of an item, blank until it has loaded.
class Objet : public Image {
public:
    explicit Objet(const Contexte& contexte) : _contexte(contexte) {}

    void afficher(std::string_view id);

private:
    Contexte _contexte;
};

} // namespace tarvel::jeuVue::iu
