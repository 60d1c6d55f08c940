#pragma once

#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

class Jauge;

/// A resource with the hero's stock of it and, when that is limited, how full it is.
class BoutonRessource : public Bouton {
public:
    BoutonRessource(const Contexte& contexte, const fiches::Fiche& ressource);

    int quantite() const { return _quantite; }
    void definir_quantite(int quantite);
    void definir_quantiteMax(int quantiteMax);

    const std::string id;

private:
    int _quantite = 0;
    int _quantiteMax = 0;
    std::shared_ptr<TextField> _txtQuantite;
    std::shared_ptr<Jauge> _jauge;
};

} // namespace tarvel::jeuVue::iu
