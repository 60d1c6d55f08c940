#pragma once

#include "tarvel/jeuModele/perso/Atelier.h"

#include <deque>

namespace tarvel::jeuModele {

/// A workshop that recruits soldiers.
class BatimentCaserne final : public Atelier {
public:
    explicit BatimentCaserne(Monde& sonMonde) : Atelier(sonMonde) {}

    /// The recruits that wait for room under the town's cap, oldest first.
    std::deque<const Fiche*> garnison;
};

} // namespace tarvel::jeuModele
