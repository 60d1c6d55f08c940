/*
 * Carries out one tick of building or mending. Both paths check what the worker can pay, cap the
 * units, take the payment and only then advance the building. A shortage stops the work and makes
 * the worker say what is missing. The reward comes last, because finishing can change or end the
 * worker's task.
 */
#include "tarvel/jeuModele/perso/artisan/Construction.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Reparable.h"

#include <algorithm>

namespace tarvel::jeuModele {

void Construction::construire(Fondations& chantier)
{
    const auto& couts = chantier.creation->build;
    // With nothing left to pay, the site still gets its tick, with 0 units. Otherwise apporter
    // needs the build costs, so a site in debt must have them.
    if (chantier.coutRessource.empty() || chantier.coutRessource.front().quantite <= 0) {
        // That resource was paid in full when the site was placed.
        chantier.construire(0);
    } else if (!apporter(chantier, *couts)) {
        return;
    }

    // Finishing a workshop may already have sent its builder to work in it.
    if (_artisan.cibleTravail.get() != &chantier) {
        return;
    }
    // The branch without debt can get here with no build costs, hence the test.
    if (couts) {
        _artisan.recompenser(*couts);
    }
    if (!chantier.visible && chantier.creation->type == fiches::Type::wall) {
        _artisan.monde.ia().continuer_construire_mur(_artisan, chantier.race());
    }
}

bool Construction::apporter(Fondations& chantier, const fiches::Build& couts)
{
    if (const auto manque = trouver_manque(_artisan.caracteristiquesPrimaires, couts.costPrimaryCharacteristic)) {
        _artisan.arreter_travail();
        _artisan.parler_de(manque->id, &Fiche::zero);
        return false;
    }
    const Fondations::Dette& dette = chantier.coutRessource.front();
    const int stock = solde(_artisan.ressources.trouver(dette.nom));
    if (stock < 1) {
        _artisan.arreter_travail();
        _artisan.parler_de(dette.nom, Manque{}.replique(_artisan._travailTimer.tics()));
        return false;
    }
    // The tightest limit wins: 5 units drawn, a debt of 8, a stock of 3 and 4 units left to build
    // give 3.
    const int unites = std::min({_artisan.tirer_unites(couts), dette.quantite, stock, chantier.constructionRestante()});
    payer(_artisan.caracteristiquesPrimaires, couts.costPrimaryCharacteristic, unites);
    crediter(_artisan.ressources, dette.nom, -unites);
    chantier.construire(unites);
    return true;
}

void Construction::reparer(Perso& cible)
{
    Reparable& batiment = *cible.reparation();
    const fiches::Repair& couts = *batiment.repair;
    if (const auto manque = trouver_manque(_artisan.caracteristiquesPrimaires, couts.costPrimaryCharacteristic)) {
        finir_reparation(cible);
        _artisan.parler_de(manque->id, &Fiche::zero);
        return;
    }
    if (const auto manque = trouver_manque(_artisan.ressources, couts.costRessource)) {
        const Replique replique = manque->replique(_artisan._travailTimer.tics());
        finir_reparation(cible);
        _artisan.parler_de(manque->id, replique);
        return;
    }
    const int payables = unites_payables(_artisan.ressources, couts.costRessource, _artisan.tirer_unites(couts));
    // Never pays for more than is missing: if 4 units are affordable and 3 are needed, 3 are paid
    // for.
    const int unites = std::min(payables, batiment.reparationRestante());
    _artisan.payer_travail(couts, unites);
    batiment.reparer(unites);
    if (batiment.reparationRestante() == 0) {
        finir_reparation(cible);
    }
    // Paying or finishing may have ended the task; without a work target there is no reward.
    if (_artisan.cibleTravail) {
        _artisan.recompenser(couts);
    }
}

void Construction::finir_reparation(const Perso& cible)
{
    _artisan.arreter_travail();
    // This also applies when a shortage cuts the repair short, not just when the house is whole.
    if (cible.est(Classe::Maison)) {
        _artisan.rentrer_maison();
    }
}

} // namespace tarvel::jeuModele
