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
    Occupant& occupant = _occupants[perso.id];
    occupant = {perso.position(), &perso, perso.id, perso.rayon, perso.hauteur};
    couche(perso.equipe, roles).ajouter(occupant, perso.largeur);
}

void GrilleSpatiale::retirer(const Perso& perso)
{
    if (const auto place = _occupants.find(perso.id); place != _occupants.end()) {
        place->second.couche->retirer(place->second);
        _occupants.erase(place);
    }
}

void GrilleSpatiale::deplacer(const Perso& perso)
{
    if (const auto place = _occupants.find(perso.id); place != _occupants.end()) {
        place->second.couche->deplacer(place->second, perso.position());
    }
}

std::vector<Perso*> GrilleSpatiale::autour(Role role, platform::Vec2 point, double marge) const
{
    std::vector<Perso*> voisins;
    for (const auto& couche : _couches) {
        if (!concerne(*couche, role, Camp::tous())) {
            continue;
        }
        // One more pixel, for the callers that cut distances to whole numbers.
        const double portee = marge + couche->taille_max() + 1;
        couche->parcourir(point, portee, [&](const Occupant& occupant) {
            if (std::abs(occupant.position.x - point.x) <= portee &&
                std::abs(occupant.position.y - point.y) <= portee) {
                voisins.push_back(occupant.perso);
            }
        });
    }
    std::ranges::sort(voisins, {}, &Perso::id);
    return voisins;
}

Couche& GrilleSpatiale::couche(int equipe, Roles roles)
{
    for (const auto& couche : _couches) {
        if (couche->equipe() == equipe && couche->roles() == roles) {
            return *couche;
        }
    }
    return *_couches.emplace_back(std::make_unique<Couche>(equipe, roles));
}

} // namespace tarvel::jeuModele
