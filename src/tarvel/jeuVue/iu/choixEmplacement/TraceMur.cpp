/*
 * Walks from the wall's start to its end along two straight runs, recording a piece before each
 * step. Equal runs go vertically first, and no distance gives an empty list.
 */
#include "tarvel/jeuVue/iu/choixEmplacement/TraceMur.h"

#include <cstdlib>

namespace tarvel::jeuVue::iu {

std::vector<PieceMur> tracer_mur(int nx, int ny)
{
    std::vector<PieceMur> pieces;
    PieceMur courante;
    const auto longer = [&](int& coordonnee, int pas, PieceMur::Forme forme) {
        for (int i = 0; i < std::abs(pas); ++i) {
            // A run opens with a post, which also makes the corner: for (3, 1) the pieces are a
            // post at (0, 0), two `OUEST_EST` at (1, 0) and (2, 0), and a post at (3, 0).
            courante.forme = i == 0 ? PieceMur::Forme::POTEAU : forme;
            pieces.push_back(courante);
            coordonnee += pas > 0 ? 1 : -1;
        }
    };

    if (std::abs(nx) > std::abs(ny)) {
        longer(courante.x, nx, PieceMur::Forme::OUEST_EST);
        longer(courante.y, ny, PieceMur::Forme::NORD_SUD);
    } else {
        longer(courante.y, ny, PieceMur::Forme::NORD_SUD);
        longer(courante.x, nx, PieceMur::Forme::OUEST_EST);
    }
    return pieces;
}

} // namespace tarvel::jeuVue::iu
