/*
 * Shared helpers that stock a townsperson and open building sites for the rule tests.
 */
#pragma once

#include "support/Village.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <gmock/gmock.h>

namespace tarvel::jeuModele {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets the stock to this quantity, replacing what was there. The resource must be one the artisan
// knows, since the entry found is used straight away.
inline void donner(Artisan& artisan, std::string_view ressource, int quantite)
{
    artisan.ressources.trouver(ressource)->definir_quantite(quantite);
}

/// Has a passing townsperson of that side start a building site at that very place.
inline Fondations& ouvrir_chantier(Village& v, std::string_view genre, int x, int y, int equipe)
{
    auto& macon = v.poser<Artisan>("woman", x, y, equipe);
    donner(macon, "wood", 1);
    donner(macon, "plank", 1);
    macon.creer_persoXY(*v.fiche(genre), x, y);
    auto& chantier = dynamic_cast<Fondations&>(*macon.cibleTravail);
    // The mason is stopped and moved to a corner, out of the way of what is being tested, but it
    // stays in the village as one more member of its side.
    macon.arreter();
    macon.placer({16, 48});
    return chantier;
}

} // namespace tarvel::jeuModele
