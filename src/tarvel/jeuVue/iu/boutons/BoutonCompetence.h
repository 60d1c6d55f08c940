#pragma once

#include "tarvel/jeuVue/iu/boutons/BoutonLigne.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/Progression.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

class Jauge;

/// A characteristic or a skill: its score, coloured against its base, over the experience towards its next level.
class BoutonCompetence : public BoutonLigne {
public:
    BoutonCompetence(const Contexte& contexte, std::string idFiche);

    void afficher(const Progression& progression);

private:
    std::shared_ptr<Jauge> _jauge;
};

} // namespace tarvel::jeuVue::iu
