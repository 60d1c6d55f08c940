/*
 * Spreads entities over layers, one for each pair of side and roles, and answers searches by role
 * around a point. An entity is in at most one layer, the one its _place points to; null there
 * means that it is not in the grid. Layers hold copies of position and size, so a move must be
 * passed to deplacer, and a change of side, roles or size to ajouter.
 */
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"

#include "tarvel/jeuModele/perso/Perso.h"

#include <algorithm>

namespace tarvel::jeuModele {

void GrilleSpatiale::ajouter(Perso& perso)
{
    retirer(perso);
    const Roles roles = Roles::de(perso);
    if (roles.vide()) {
        return;
    }
    const Occupant occupant{perso.position(), &perso, &perso._place, perso.id, perso.rayon, perso.hauteur};
    couche(perso.equipe, roles).ajouter(occupant, perso.largeur);
}

void GrilleSpatiale::retirer(Perso& perso)
{
    if (Couche* couche = perso._place.couche) {
        couche->retirer(perso._place);
    }
}

void GrilleSpatiale::deplacer(const Perso& perso)
{
    if (Couche* couche = perso._place.couche) {
        couche->deplacer(perso._place, perso.position());
    }
}

std::vector<Perso*> GrilleSpatiale::autour(Role role, platform::Vec2 point, double marge) const
{
    return voisins(role, point, marge, true);
}

std::vector<Perso*> GrilleSpatiale::aux_pieds(Role role, platform::Vec2 point, double marge) const
{
    return voisins(role, point, marge, false);
}

std::vector<Perso*> GrilleSpatiale::voisins(Role role, platform::Vec2 point, double marge, bool avecTaille) const
{
    std::vector<Perso*> trouves;
    for (const auto& couche : _couches) {
        if (!concerne(*couche, role, Camp::tous())) {
            continue;
        }
        // One more pixel, for the callers that cut distances to whole numbers.
        const double portee = marge + (avecTaille ? couche->taille_max() : 0) + 1;
        couche->parcourir(point, portee, [&](const Occupant& occupant) {
            // The layer hands over whole cells, which this cuts down to a square. Callers may
            // still get entities too far away, since the reach uses the largest size in the layer.
            if (std::abs(occupant.position.x - point.x) <= portee &&
                std::abs(occupant.position.y - point.y) <= portee) {
                trouves.push_back(occupant.perso);
            }
        });
    }
    // Without the sort, the order would depend on earlier moves and removals in the layers.
    std::ranges::sort(trouves, {}, &Perso::id);
    return trouves;
}

Couche& GrilleSpatiale::couche(int equipe, Roles roles)
{
    for (const auto& couche : _couches) {
        if (couche->equipe() == equipe && couche->roles() == roles) {
            return *couche;
        }
    }
    // Allocated apart, so that the pointers held in places survive growth of the list.
    return *_couches.emplace_back(std::make_unique<Couche>(equipe, roles));
}

} // namespace tarvel::jeuModele
