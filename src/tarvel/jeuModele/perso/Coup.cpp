/*
 * Holds the rules that blows share: how much they hurt, where they land, and how a survivor
 * reacts. The draws come from the target's own world.
 */
#include "tarvel/jeuModele/perso/Coup.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Combat.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/Combattant.h"
#include "tarvel/jeuModele/perso/composants/Penalites.h"

#include <cmath>

namespace tarvel::jeuModele {

int tirer_degats(int score, const Vivant& cible)
{
    constexpr double FACTEUR_MIN = 5;
    constexpr double FACTEUR_ETENDUE = 10;
    // With a score of 10, a defence of 4 and a draw of 0.5, the force is (5 + 5) * 10 = 100 and
    // the damage 25.
    const double force = (cible.monde.alea() * FACTEUR_ETENDUE + FACTEUR_MIN) * score;
    return cible.defense == 0 ? 0 : to_int(std::ceil(force / cible.defense));
}

Vec2 tirer_point_impact(const Vivant& cible)
{
    const double x = cible.x() + cible.monde.alea() * cible.largeur * 0.5 - cible.largeur * 0.25;
    // The picture rises from y: for a height of 40, the point falls between 30 and 10 above it.
    const double y = cible.y() - cible.hauteur * 0.75 + cible.monde.alea() * cible.hauteur * 0.5;
    return {std::trunc(x), std::trunc(y)};
}

void faire_reagir(Vivant& cible, Vivant& auteur, int degats, const fiches::Penality* penalite)
{
    // A homing missile still strikes in the name of a launcher that has died.
    if (auto* combattant = cible.comme<Combattant>(); combattant && auteur.vivant()) {
        combattant->riposter(auteur);
    }
    // Recoil and penalty reach anything mobile, whether it fights or not.
    if (auto* mobile = cible.comme<Mobile>()) {
        mobile->appliquer_inertie(auteur, degats);
        if (penalite) {
            mobile->penalites->ajouter_penalite(penalite->id, penalite->time);
        }
    }
}

} // namespace tarvel::jeuModele
