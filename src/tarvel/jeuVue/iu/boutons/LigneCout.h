#pragma once

#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// One cost of a product, whose amount turns red while the player holds too little.
struct LigneCout {
    bool caracteristique = false; ///< The cost is in a primary characteristic, not in a resource.
    int cout = 0;
    std::string id;
    std::shared_ptr<TextField> texte;

    void actualiser(std::string_view idStock, int stock, bool estCaracteristique) const
    {
        if (estCaracteristique == caracteristique && idStock == id)
            texte->set_color(stock < cout ? COULEUR_MANQUE : WHITE);
    }
};

} // namespace tarvel::jeuVue::iu
