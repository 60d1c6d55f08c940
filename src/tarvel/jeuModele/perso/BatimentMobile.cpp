/*
 * Joins the soldier's behaviour to the building's: `init` sets up the fighter, then its repair,
 * and a death is handled as a soldier's before the plunder.
 */
#include "tarvel/jeuModele/perso/BatimentMobile.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/ville/Ville.h"

namespace tarvel::jeuModele {

BatimentMobile::BatimentMobile(Monde& sonMonde)
    : Serviteur(sonMonde, ORDRE_ATTAQUE), Reparable(static_cast<Vivant&>(*this))
{
}

void BatimentMobile::init(const Fiche& donnee)
{
    Serviteur::init(donnee);
    init_reparation(donnee);
    const Ville* cite = monde.persos().ville_de(equipe);
    // Without a town for its team, its own position stands in for the town's.
    definir_origine(to_int(x()), to_int(y()), cite ? cite->x : x(), cite ? cite->y : y());
}

void BatimentMobile::gerer_mort(Perso& tueur)
{
    Serviteur::gerer_mort(tueur);
    Tresor::piller_batiment(*this);
}

} // namespace tarvel::jeuModele
