/*
 * Holds a score at or below its maximum: changes pass through the virtual `definir_score` or
 * `stocker_score`, so that a derived gauge can add its own effects.
 */
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

CaracteristiquePrimaire::CaracteristiquePrimaire(std::string idCarac, int valeur)
    : id(std::move(idCarac)), _score(valeur), _scoreMax(valeur)
{
}

void CaracteristiquePrimaire::definir_scoreMax(int scoreMax)
{
    _scoreMax = scoreMax;
    // Lowering the maximum cuts the score: 80 of 100 becomes 50 of 50. Raising it leaves the score
    // alone.
    _score = std::min(_score, _scoreMax);
}

double CaracteristiquePrimaire::coef() const
{
    return _scoreMax == 0 ? 0 : static_cast<double>(_score) / _scoreMax;
}

void CaracteristiquePrimaire::definir_coef(double coef)
{
    // 29 / 100.0 * 100 falls just short of 29.
    constexpr double ERREUR_ARRONDI = 1e-6;
    stocker_score(to_int(coef * _scoreMax + ERREUR_ARRONDI));
}

void CaracteristiquePrimaire::recuperer(int points)
{
    ajouter_points(points);
}

void CaracteristiquePrimaire::stocker_score(int score)
{
    _score = std::min(score, _scoreMax);
}

void CaracteristiquePrimaire::ajouter_points(double points)
{
    // Goes through `definir_score`, so a derived gauge applies its own floor and its rules for
    // losses.
    definir_score(to_int(_score + points));
}

} // namespace tarvel::jeuModele
