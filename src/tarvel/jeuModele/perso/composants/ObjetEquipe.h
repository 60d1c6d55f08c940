#pragma once

#include "tarvel/jeuModele/perso/composants/Objet.h"

namespace tarvel::jeuModele {

/// An item that can be worn or held.
class ObjetEquipe : public Objet {
public:
    explicit ObjetEquipe(const fiches::Fiche& fiche) : Objet(fiche), changeApparence(!fiche.appearance.empty()) {}

    bool equipe = false; ///< It is worn.
    bool gauche = false; ///< In the left hand.
    const bool changeApparence;
};

} // namespace tarvel::jeuModele
