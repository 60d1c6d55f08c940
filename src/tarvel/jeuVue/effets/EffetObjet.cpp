/*
 * Picks an item's text and direction for `init_id`: a duration of 0 shows the signed quantity, and
 * a quantity of 0 falls.
 */
#include "tarvel/jeuVue/effets/EffetObjet.h"

#include "tarvel/commun/Fonctions.h"

namespace tarvel::jeuVue {

EffetObjet::EffetObjet(const iu::Contexte& contexte, Vec2 point, double echelle, std::string_view objet, int quantite,
                       int duree)
    : Effet(contexte)
{
    init_id(point, echelle, objet, duree != 0 ? commun::Fonctions::formatter_temps(duree) : variation(quantite),
            quantite > 0 ? ANIMATION_HAUT : ANIMATION_BAS);
}

} // namespace tarvel::jeuVue
