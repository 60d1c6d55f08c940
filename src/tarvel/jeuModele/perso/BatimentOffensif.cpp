/*
 * Gives a building a target and a timer that drives its shots. At each tick `gerer_ia` checks the
 * target, looks for another if need be, and fires through `attaquer`, which subclasses can
 * replace. The shot leaves as an event that carries the tower's figures, and `toucher3` applies a
 * blow to a victim. `cibleCombat` is the state these steps share.
 */
#include "tarvel/jeuModele/perso/BatimentOffensif.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"

namespace tarvel::jeuModele {

BatimentOffensif::BatimentOffensif(Monde& sonMonde)
    : Batiment(sonMonde), _gestionIA(*this, intervalAttaques, [this] { gerer_ia(); })
{
}

void BatimentOffensif::init(const Fiche& donnee)
{
    Batiment::init(donnee);
    attaque = donnee.attack;
    attaqueDX = donnee.attackDX;
    // A record with no vertical offset shoots from half the height: 60 gives 30.
    attaqueDY = donnee.attackDY != 0 ? donnee.attackDY : hauteur / 2;
    portee = donnee.range;
    projectile = trouver_fiche(donnee.missile);
    if (donnee.attackTime != 0) {
        _gestionIA.definir_periode(donnee.attackTime * Minuteur::SECONDE);
    }
    _gestionIA.demarrer();
}

void BatimentOffensif::gerer_ia()
{
    // Both radii are added to the range: with a range of 200 and radii of 30 and 10, a target is
    // kept up to 240. A nearer enemy does not replace it meanwhile.
    if (!verifier_cible() || distance(*cibleCombat) > portee + rayon + cibleCombat->rayon) {
        choisir_cible();
    }
    // Tested again because the search may have found nobody; a target just found is shot at in the
    // same tick.
    if (cibleCombat && projectile) {
        attaquer();
    }
}

bool BatimentOffensif::verifier_cible()
{
    if (cibleCombat && !cibleCombat->attaquable()) {
        cibleCombat.reset();
    }
    return cibleCombat != nullptr;
}

void BatimentOffensif::choisir_cible()
{
    Vivant* ennemi = monde.ia().trouver_ennemi_proche(*this, portee);
    cibleCombat = ennemi ? share(*ennemi) : nullptr;
}

Vec2 BatimentOffensif::point_de_tir() const
{
    return {x() + attaqueDX, y() + attaqueDY};
}

void BatimentOffensif::attaquer()
{
    lancer_projectile(point_de_tir(), fiche->special ? &*fiche->special : nullptr);
}

void BatimentOffensif::lancer_projectile(Vec2 depart, const fiches::Special* special)
{
    emit(ProjectileEvent::CREER, {.lanceur = this,
                                  .cible = cibleCombat.get(),
                                  .projectile = projectile,
                                  .x = depart.x,
                                  .y = depart.y,
                                  .attaque = attaque,
                                  .portee = portee,
                                  .special = special,
                                  .decalageY = attaqueDY});
}

int BatimentOffensif::toucher3(Vivant& cible, const Coup& coup)
{
    const int degats = tirer_degats(coup.score, cible);
    // A blow without damage shows no effect and provokes no reaction.
    if (degats <= 0) {
        return degats;
    }
    cible.subir(degats, *this);
    montrer_effet(cible.milieu(), coup.effet, 0, cible.est(Classe::Joueur) ? -degats : 0);
    if (cible.vivant()) {
        faire_reagir(cible, *this, degats, coup.penalite);
    }
    return degats;
}

void BatimentOffensif::apres_destruction()
{
    Batiment::apres_destruction();
    // The target is held by a shared pointer, so two entities aiming at each other would keep each
    // other in memory.
    cibleCombat.reset();
}

} // namespace tarvel::jeuModele
