/*
 * Flies out and back: the first end of flight reverses the step, the second ends the missile.
 * After each step, deplacer checks whether the launcher has caught it.
 */
#include "tarvel/jeuModele/perso/ProjectileRetour.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/Aventurier.h"

#include <utility>

namespace tarvel::jeuModele {

ProjectileRetour::ProjectileRetour(Monde& sonMonde, fiches::Quantites objets)
    : Projectile(sonMonde), idObjet(std::move(objets))
{
}

void ProjectileRetour::deplacer()
{
    Projectile::deplacer();
    if (!rattrape()) {
        return;
    }
    if (auto* aventurier = lanceur->comme<Aventurier>()) {
        for (const auto& [objet, nombre] : idObjet) {
            aventurier->ajouter_objet(objet, nombre);
        }
    }
    mourir();
}

bool ProjectileRetour::rattrape() const
{
    // The centres must be closer than the missile's own radius: with a radius of 12, a distance of
    // 12 is a miss.
    return retour && visible && lanceur && lanceur->visible && (lanceur->milieu() - milieu()).length() < rayon;
}

void ProjectileRetour::finir_deplacement()
{
    // The launcher may have stepped back in the meantime.
    constexpr double RALLONGE_RETOUR = 1.1;

    if (retour) {
        mourir();
        return;
    }
    retour = true;
    dx = -dx;
    dy = -dy;
    // An outward flight of 20 steps gets 22 for the return. This only prepares the flight, so
    // relancer must follow.
    init_deplacement(to_int(_deplacementTimer.nombre() * RALLONGE_RETOUR));
    _deplacementTimer.relancer();
}

} // namespace tarvel::jeuModele
