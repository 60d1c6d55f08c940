#pragma once

#include "tarvel/jeuVue/iu/boutons/BoutonLigne.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// A kind of creature and how many of them the hero has killed.
class BoutonBestiaire : public BoutonLigne {
public:
    BoutonBestiaire(const Contexte& contexte, const std::string& idCreature, int nombre);

    void definir_nombre(int nombre);

    /// The singular label, by which rows are sorted.
    const std::string nom;
};

} // namespace tarvel::jeuVue::iu
