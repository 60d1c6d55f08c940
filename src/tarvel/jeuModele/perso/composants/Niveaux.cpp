#include "tarvel/jeuModele/perso/composants/Niveaux.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace tarvel::jeuModele {

namespace {

/// The most experience one can hold, in multiples of the first level's price.
constexpr double PLAFOND = 1e6;

} // namespace

Niveaux::Niveaux(int xpPremierNivSuivant, int niveau)
    : _xpPremierNivSuivant(xpPremierNivSuivant), _niveau(niveau), _xpNivSuivant(xpPremierNivSuivant)
{
}

void Niveaux::definir_xp(double xp)
{
    if (std::isfinite(xp)) {
        _xp = platform::bounded(xp, 0.0, PLAFOND * _xpPremierNivSuivant);
    }
}

bool Niveaux::monter()
{
    if (_xp < static_cast<double>(_xpNivSuivant)) {
        return false;
    }
    ++_niveau;
    _xpNivPrecedent = _xpNivSuivant;
    _xpNivSuivant += _xpPremierNivSuivant + _niveau * xpNivSup;
    return true;
}

} // namespace tarvel::jeuModele
