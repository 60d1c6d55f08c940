#pragma once

#include "tarvel/jeuVue/iu/fenetres/Fenetre.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreEvent.h"

#include <map>
#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

class BoutonRessource;

/// Every resource with the hero's stock of it. An id without a button is ignored.
class FenetreRessources : public Fenetre {
public:
    FenetreRessources(const Contexte& contexte, Container& conteneur);

    /// Gives every resource that quantity.
    void init(int quantite);
    void actualiser_ressource(std::string_view id, int quantite);
    void actualiser_ressourceMax(std::string_view id, int quantiteMax);
    int quantite_ressource(std::string_view id) const;

    std::map<std::string, std::shared_ptr<BoutonRessource>, std::less<>> boutons;

private:
    BoutonRessource* bouton(std::string_view id) const;
};

} // namespace tarvel::jeuVue::iu
