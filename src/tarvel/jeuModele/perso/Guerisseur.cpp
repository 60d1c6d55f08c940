/*
 * Makes a soldier that treats its own side as targets to heal and everyone else as targets to
 * strike. The same blow method serves both, and the team of the target decides which happens.
 */
#include "tarvel/jeuModele/perso/Guerisseur.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"

#include <algorithm>

namespace tarvel::jeuModele {

Guerisseur::Guerisseur(Monde& sonMonde) : Soldat(sonMonde) {}

void Guerisseur::ajouter_bonus(double bonus)
{
    // Replaces the pool outright, whatever was left in it.
    scoreGuerison = to_int(bonus);
}

void Guerisseur::gerer_ia()
{
    monde.ia().gerer_guerisseur(*this);
}

bool Guerisseur::verifier_cible_combat()
{
    // The base check comes first, as it ensures that there is a target to look at. An ally with no
    // life left to recover is dropped, while an enemy is kept.
    if (Soldat::verifier_cible_combat() && cibleCombat->equipe == equipe && cibleCombat->vie->resteRecuperer() <= 0) {
        cibleCombat.reset();
    }
    return enCombat();
}

int Guerisseur::toucher3(Vivant& cible, const Coup& coup)
{
    if (cible.equipe != equipe) {
        return Soldat::toucher3(cible, coup);
    }
    const int soin = std::max(scoreGuerison, cible.vie->resteRecuperer());
    montrer_effet(tirer_point_impact(cible), trouver_fiche(fiche->healingEffect), 0, soin);
    cible.vie->recuperer(soin);
    // Only an adventurer's gauge tells its own changes.
    if (!cible.est(Classe::Aventurier)) {
        cible.signaler(PersosEvent::ACTUALISER_VIE);
    }
    scoreGuerison -= soin;
    if (scoreGuerison < 0) {
        mourir();
    }
    return soin;
}

} // namespace tarvel::jeuModele
