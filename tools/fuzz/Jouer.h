#pragma once

#include "headless/Partie.h"
#include "support/Folders.h"

namespace tarvel::fuzz {

inline const headless::Contenu& contenu()
{
    static const headless::Contenu lu(support::application_folder());
    return lu;
}

/// Starts that game on the shipped content and, if it is accepted, plays it for three seconds and saves it.
inline void jouer(headless::Lancement lancement)
{
    headless::Partie partie(contenu(), std::move(lancement));
    if (partie.demarrer()) {
        partie.jouer(3.0 / 60);
        static_cast<void>(partie.sauvegarder());
    }
}

} // namespace tarvel::fuzz
