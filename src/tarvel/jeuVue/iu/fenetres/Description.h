#pragma once

#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/Progression.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// The text of the information window: all that a record means to a hero with those scores, after `debut`.
std::string decrire(const Contexte& contexte, const fiches::Fiche& fiche, const Progressions& caracteristiques,
                    const Progressions& competences, std::string debut = {});

} // namespace tarvel::jeuVue::iu
