/*
 * Holds a skill's score and draws from it the units that a tick of work makes.
 */
#include "tarvel/jeuModele/perso/composants/Competence.h"

#include <utility>

namespace tarvel::jeuModele {

Competence::Competence(std::string idCompetence, int valeur)
    : id(std::move(idCompetence)), _score(valeur), _scoreBase(valeur)
{
}

int Competence::multiplicateur(Random& hasard) const
{
    constexpr int POINTS_PAR_UNITE = 100;
    // A score of 250 gives 2 units and 50 chances in 100 of a third. A number is drawn even when
    // nothing is left over.
    const bool uneDePlus = hasard.next() * POINTS_PAR_UNITE < _score % POINTS_PAR_UNITE;
    return _score / POINTS_PAR_UNITE + (uneDePlus ? 1 : 0);
}

} // namespace tarvel::jeuModele
