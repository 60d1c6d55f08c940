#pragma once

#include "tarvel/jeuModele/perso/Atelier.h"

#include <deque>

namespace tarvel::jeuModele {

/// A workshop that recruits soldiers.
class BatimentCaserne : public Atelier {
public:
    static constexpr Classe CLASSE = Classe::BatimentCaserne;

    explicit BatimentCaserne(Monde& sonMonde) : Atelier(sonMonde) { ajouter_classe(CLASSE); }

    /// The recruits that wait for room under the town's cap, oldest first.
    std::deque<const Fiche*> garnison;
};

} // namespace tarvel::jeuModele
