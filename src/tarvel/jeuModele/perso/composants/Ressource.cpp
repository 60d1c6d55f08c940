/*
 * Caps a stock at its capacity whenever either is set. What a smaller capacity cuts is lost: 30
 * held with a new capacity of 20 leaves 20, even if the capacity then rises again.
 */
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

Ressource::Ressource(std::string idRessource, int quantiteMax, bool estIllimite)
    : id(std::move(idRessource)), illimite(estIllimite), _quantiteMax(quantiteMax)
{
}

void Ressource::definir_quantite(int quantite)
{
    _quantite = std::min(quantite, _quantiteMax);
}

void Ressource::definir_quantiteMax(int quantiteMax)
{
    _quantiteMax = quantiteMax;
    _quantite = std::min(_quantite, _quantiteMax);
}

} // namespace tarvel::jeuModele
