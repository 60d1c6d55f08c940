/*
 * Counts down the shrine's uses as it revives artisans, and makes it die when the count reaches
 * exactly zero.
 */
#include "tarvel/jeuModele/perso/BatimentResurrection.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Artisan.h"

namespace tarvel::jeuModele {

BatimentResurrection::BatimentResurrection(Monde& sonMonde) : Batiment(sonMonde) {}

void BatimentResurrection::init(const Fiche& donnee)
{
    Batiment::init(donnee);
    resurrection = donnee.resurrect;
    tempsResurrection = to_int(donnee.resurrectTime * Minuteur::SECONDE);
}

void BatimentResurrection::ressusciter(Artisan& artisan)
{
    artisan.rendre_vie(fiche->healthResurrection);
    artisan.revivre();
    montrer_effet(artisan.milieu(), trouver_fiche(fiche->effectResurrection));
    // From 1 the count drops to 0 and the shrine dies; from 0 it drops to -1 and moves on down,
    // never meeting zero.
    if (--resurrection == 0) {
        mourir();
    }
}

} // namespace tarvel::jeuModele
