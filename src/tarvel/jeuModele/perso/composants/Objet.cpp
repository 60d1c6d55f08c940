/*
 * Keeps an item's quantity at or below its maximum, whichever of the two is set; nothing bounds it
 * from below.
 */
#include "tarvel/jeuModele/perso/composants/Objet.h"

#include <algorithm>

namespace tarvel::jeuModele {

void Objet::definir_quantite(int quantite)
{
    _quantite = std::min(quantite, _quantiteMax);
}

void Objet::definir_quantiteMax(int quantiteMax)
{
    _quantiteMax = quantiteMax;
    _quantite = std::min(_quantite, _quantiteMax);
}

} // namespace tarvel::jeuModele
