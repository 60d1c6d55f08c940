/*
 * Works out from an entity's class, and from its sheet in the case of an animal, the set of roles
 * under which the grid files it. `de` first names the groups that several roles share, then adds
 * each role whose condition holds, so an entity that matches no condition keeps an empty set.
 */
#include "tarvel/jeuModele/grille/Role.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Atelier.h"
#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentOffensif.h"
#include "tarvel/jeuModele/perso/Combattant.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Tresor.h"

namespace tarvel::jeuModele {

Roles Roles::de(const Perso& perso)
{
    const bool animal = perso.est<Animal>() || perso.est<RessourceMobile>();
    const bool golem = perso.est<BatimentMobile>();
    const bool batiment = perso.est<Batiment>() || perso.est<Fondations>() || golem;
    const bool gisement = perso.est<RessourceTerrain>();

    Roles roles;
    roles.ajouter_si(perso.est<Vivant>(), Role::VIVANT);
    // Adds to the line above instead of replacing it: an animal with life is VIVANT without being
    // CIBLE.
    roles.ajouter_si(perso.est<Vivant>() && !animal, Role::CIBLE);
    roles.ajouter_si(perso.est<Combattant>() || perso.est<BatimentOffensif>(), Role::COMBATTANT);
    roles.ajouter_si(perso.est<Combattant>() && !golem, Role::SOIGNABLE);
    roles.ajouter_si(perso.est<Mobile>(), Role::MOBILE);
    roles.ajouter_si(batiment, Role::BATIMENT);
    roles.ajouter_si(perso.est<Fondations>(), Role::CHANTIER);
    // The sheet is read only for an animal, as `&&` stops before it otherwise.
    roles.ajouter_si(gisement || perso.est<Atelier>() || (animal && !perso.fiche->mount), Role::PRODUCTEUR);
    // `batiment` includes the golem, which therefore blocks building although it is a
    // BatimentMobile.
    roles.ajouter_si(batiment || gisement || perso.est<Intermediaire>(), Role::OBSTACLE);
    roles.ajouter_si(perso.est<Tresor>(), Role::TRESOR);
    return roles;
}

void Roles::ajouter_si(bool condition, Role role)
{
    if (condition) {
        _bits |= static_cast<std::uint16_t>(role);
    }
}

} // namespace tarvel::jeuModele
