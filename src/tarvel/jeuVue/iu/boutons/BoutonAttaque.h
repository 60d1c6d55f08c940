#pragma once

#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCercle.h"

#include <memory>
#include <vector>

namespace tarvel::jeuVue::iu {

class BoutonObjet;
class Objet;

/// The round attack button, which shows the weapons that the hero holds.
class BoutonAttaque : public BoutonCercle {
public:
    explicit BoutonAttaque(const Contexte& contexte);

    /// `boutons` is the inventory's.
    void actualiser(const std::vector<std::shared_ptr<BoutonObjet>>& boutons);
    const std::vector<std::shared_ptr<Objet>>& armes() const { return _armes; }

private:
    Contexte _contexte;
    std::vector<std::shared_ptr<Objet>> _armes;
};

} // namespace tarvel::jeuVue::iu
