/*
 * Mends a Vivant in whole units of life, with figures copied from its record by init_reparation.
 */
#include "tarvel/jeuModele/perso/Reparable.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Minuteur.h"
#include "tarvel/jeuModele/perso/Vivant.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"

#include <cmath>

namespace tarvel::jeuModele {

void Reparable::init_reparation(const Fiche& donnee)
{
    if (donnee.repair) {
        // This points into the record, which must outlive the object.
        repair = &*donnee.repair;
        reparationVie = repair->health;
        constructionDuree = to_int(repair->time * Minuteur::SECONDE);
    }
}

bool Reparable::reparable() const
{
    return repair && _vivant.blesse();
}

void Reparable::reparer(int unites)
{
    // Multiplying as double keeps a large product from overflowing int.
    _vivant.editer_vie(to_int(static_cast<double>(reparationVie) * unites));
}

int Reparable::reparationRestante() const
{
    const double manque = _vivant.vie->resteRecuperer();
    // Rounded up, so that a last partial unit counts: 25 missing at 10 a unit takes 3.
    return reparationVie == 0 ? 0 : to_int(std::ceil(manque / reparationVie));
}

} // namespace tarvel::jeuModele
