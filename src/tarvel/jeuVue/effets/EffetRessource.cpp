/*
 * Starts a resource's effect at once with the context's icon; the caller chooses the animation,
 * whatever the quantity's sign.
 */
#include "tarvel/jeuVue/effets/EffetRessource.h"

#include "tarvel/jeuVue/iu/Contexte.h"

namespace tarvel::jeuVue {

EffetRessource::EffetRessource(const iu::Contexte& contexte, Vec2 point, double echelle, std::string_view ressource,
                               int quantite, int animation)
    : Effet(contexte)
{
    init(point, echelle, contexte.icone(ressource), variation(quantite), animation);
}

} // namespace tarvel::jeuVue
