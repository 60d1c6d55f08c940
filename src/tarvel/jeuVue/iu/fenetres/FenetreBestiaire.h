#pragma once

#include "tarvel/jeuVue/iu/fenetres/Fenetre.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvel::jeuVue::iu {

class BoutonBestiaire;

/// The creatures that the hero has killed, by name.
class FenetreBestiaire : public Fenetre {
public:
    FenetreBestiaire(const Contexte& contexte, Container& conteneur);

    /// An id without a record is ignored.
    void actualiser(const std::string& id, int nombre);

private:
    std::shared_ptr<ScrollContainer> _groupe;
    /// In the order shown.
    std::vector<std::shared_ptr<BoutonBestiaire>> _boutons;
};

} // namespace tarvel::jeuVue::iu
