/*
 * Keeps the stock and the recipes of a workplace, and makes the entity die when its stock is set
 * to 0 or below. The recipes are only a view of the record's list, so the record must outlive the
 * entity.
 */
#include "tarvel/jeuModele/perso/Producteur.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Perso.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tarvel::jeuModele {

void Producteur::init_production(const Fiche& donnee)
{
    _quantite = quantiteMax = donnee.quantity;
    // A quantity of 0 in the record means a stock without limit, not an empty one.
    quantiteLimite = donnee.quantity != 0;
    production = donnee.produce;
}

void Producteur::definir_quantite(int quantite)
{
    _quantite = quantite;
    if (quantite <= 0) {
        _perso.mourir();
    } else {
        signaler_quantite();
    }
}

void Producteur::signaler_quantite()
{
    _perso.emit(RessourceEvent::ACTUALISER_QUANTITE, {std::to_string(_perso.id), _quantite});
}

void Producteur::ajouter_bonus(double bonus)
{
    _quantite = to_int(_quantite * bonus);
    quantiteMax = to_int(quantiteMax * bonus);
}

bool Producteur::possede_ressource(std::string_view ressource) const
{
    return std::ranges::any_of(production, [ressource](const fiches::Production& recette) {
        return fiches::contient(recette.gainRessource, ressource);
    });
}

const fiches::Production* Producteur::entree(int rang) const
{
    // cmp_less compares the signed rank with the unsigned size correctly. With 3 entries, ranks 0
    // to 2 are found, while -1 and 3 give null.
    return rang >= 0 && std::cmp_less(rang, production.size()) ? &production[static_cast<std::size_t>(rang)] : nullptr;
}

} // namespace tarvel::jeuModele
