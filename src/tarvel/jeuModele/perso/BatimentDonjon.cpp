/*
 * Adds two timers to the base tower's shooting: one gives life back while the lair is hurt, the
 * other sends out a group of monsters when it ends. `init` fills the pool of monsters and starts
 * the wave timer. `init_vagues` sets the group size, and until that is above zero the timer keeps
 * running but sends nothing.
 */
#include "tarvel/jeuModele/perso/BatimentDonjon.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/TirageAlea.h"
#include "tarvel/jeuModele/vagues/VaguesCreerPerso.h"

namespace tarvel::jeuModele {

BatimentDonjon::BatimentDonjon(Monde& sonMonde)
    : BatimentOffensif(sonMonde), _timerRegeneration(*this, Minuteur::SECONDE, [this] { regenerer(); }),
      _timerVagues(*this, Minuteur::SECONDE)
{
    _timerVagues.a_la_fin([this] { envoyer_groupe(); });
}

void BatimentDonjon::init(const Fiche& donnee)
{
    BatimentOffensif::init(donnee);
    if (donnee.timeRegeneration != 0) {
        _timerRegeneration.definir_periode(donnee.timeRegeneration * Minuteur::SECONDE);
    }
    if (!donnee.spawn) {
        return;
    }
    if (donnee.spawn->all) {
        _monstres = monde.donnees().monstres;
    }
    // Named monsters are added to the pool after the full list, so one that is in both is there
    // twice. An id without a record is skipped.
    for (const std::string& idMonstre : donnee.spawn->monsters) {
        if (const Fiche* monstre = trouver_fiche(idMonstre)) {
            _monstres.push_back(monstre);
        }
    }
    _timerVagues.definir_nombre(donnee.spawn->interval);
    _timerVagues.demarrer();
}

// With a base of 2 and a coefficient of 0.5, a population of 10 gives groups of 7. Without `spawn`
// the size is left alone.
void BatimentDonjon::init_vagues(int population)
{
    if (const auto& groupes = fiche->spawn) {
        nbMonstresParVagues = to_int(groupes->baseNumber + groupes->coefPopulation * population);
    }
}

void BatimentDonjon::actualiser_vie()
{
    if (fiche->regeneration > 0 && vivant() && blesse()) {
        _timerRegeneration.demarrer();
    }
    BatimentOffensif::actualiser_vie();
}

void BatimentDonjon::regenerer()
{
    editer_vie(fiche->regeneration);
    if (!blesse()) {
        _timerRegeneration.arreter();
    }
}

void BatimentDonjon::envoyer_groupe()
{
    const TirageAlea sort(_monstres, epoque);
    if (!sort.vide() && nbMonstresParVagues > 0) {
        const int porteX = to_int(x());
        const int porteY = to_int(y());
        VaguesCreerPersoEvent groupe;
        for (int n = 0; n < nbMonstresParVagues; ++n) {
            groupe.vaguesCreerPerso.push_back({sort.tirage(monde)->id, porteX, porteY, porteX, porteY, equipe});
        }
        emit(VaguesCreerPersoEvent::CREER_PERSO, groupe);
    }
    // Restarted even when nothing was sent, so that a lair with a zero size or an empty draw tries
    // again later.
    _timerVagues.relancer();
}

} // namespace tarvel::jeuModele
