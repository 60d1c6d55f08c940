/*
 * Steers a missile step by step. lancer stores the target, heading and turning limit; deplacer
 * then tries to hit, replaces a lost target, turns and moves, in that order.
 */
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Braquage.h"
#include "tarvel/jeuModele/perso/Vivant.h"

#include <cmath>

namespace tarvel::jeuModele {

ProjectileAutoguide::ProjectileAutoguide(Monde& sonMonde) : Projectile(sonMonde) {}

void ProjectileAutoguide::lancer(Vivant& visee, int score, int portee, double angle, double virage, double delai)
{
    cible = share(visee);
    rotation = std::isnan(angle) ? cap_vers(visee) : angle;
    vitesseRotationBase = virage;
    decoller(score, portee, delai);
}

void ProjectileAutoguide::deplacer()
{
    // A step that touches something ends here, without steering or moving.
    if (percuter()) {
        animer_deplacement();
        return;
    }
    if (!cible || !cible->attaquable()) {
        Vivant* suivante = monde.ia().trouver_cible_proche(*this);
        if (!suivante) {
            mourir();
            return;
        }
        cible = share(*suivante);
    }
    // The step is worked out again only when braquer returns true; otherwise dx and dy stay as
    // they were.
    if (braquer(rotation, cap_vers(*cible), vitesseRotationBase)) {
        actualiser_rotation();
    }
    avancer();
    animer_deplacement();
}

int ProjectileAutoguide::toucher(Vivant& victime)
{
    return lanceur ? toucher_par_lanceur(victime) : 0;
}

void ProjectileAutoguide::apres_destruction()
{
    Projectile::apres_destruction();
    // The shared pointer would otherwise keep the target in memory as long as this missile.
    cible.reset();
}

} // namespace tarvel::jeuModele
