#pragma once

#include "tarvel/jeuModele/vagues/VaguesCreerPerso.h"

namespace tarvel::jeuModele {

class Monde;

/// The ranks in which a wave enters the map, and the same ranks moved to its middle, where the monsters walk to.
class Formation {
public:
    /// `centree` puts the wave by the middle of its edge; otherwise its place along the edge is drawn.
    Formation(const Monde& monde, int origine, int nombre, bool centree);

    /// The two places of the monster of that rank. The request names no race yet.
    VaguesCreerPerso place(int rang) const;

private:
    int _largeurRang = 1;
    int _sensX = 1;
    int _sensY = 1;
    VaguesCreerPerso _ancre;
};

} // namespace tarvel::jeuModele
