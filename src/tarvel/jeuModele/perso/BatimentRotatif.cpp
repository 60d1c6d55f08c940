/*
 * Splits the tower's work over three timers. The slow one, in `gerer_ia`, picks the target and
 * starts or stops the rotation; the fast one, in `tourner`, turns the gun and fires; the last has
 * no callback and only tells whether the gun is still reloading.
 */
#include "tarvel/jeuModele/perso/BatimentRotatif.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Braquage.h"

namespace tarvel::jeuModele {

BatimentRotatif::BatimentRotatif(Monde& sonMonde)
    : BatimentOffensif(sonMonde), _rotationTimer(*this, INTERVAL_ROTATION, [this] { tourner(); }),
      _timerAttaque(*this, 0, {}, 1)
{
}

void BatimentRotatif::init(const Fiche& donnee)
{
    BatimentOffensif::init(donnee);
    rotation = donnee.rotateTower->startingRotation;
    // The kind's attack time is the reload: it looks around at its own pace.
    _timerAttaque.definir_periode(_gestionIA.periode());
    // Must follow the copy above, which would otherwise read this interval as the reload time.
    _gestionIA.definir_periode(intervalAttaques);
    _timerAttaque.demarrer();
}

void BatimentRotatif::gerer_ia()
{
    if (verifier_cible() && distance(*cibleCombat) <= portee) {
        _rotationTimer.demarrer();
    } else {
        _rotationTimer.arreter();
        choisir_cible();
    }
}

void BatimentRotatif::tourner()
{
    const fiches::RotateTower& canon = *fiche->rotateTower;
    const Vec2 pivot = position() + Vec2{canon.x, canon.y};
    // With a speed of 0.1, a heading of 0 and a target at 0.25, two ticks turn the gun to 0.2; the
    // third finds it within one step and may fire.
    if (braquer(rotation, (cibleCombat->milieu() - pivot).angle(), canon.speed)) {
        signaler(PersosEvent::ROTATION);
    } else if (projectile && !_timerAttaque.en_marche()) {
        attaquer();
        _timerAttaque.relancer();
    }
}

void BatimentRotatif::attaquer()
{
    const fiches::RotateTower& canon = *fiche->rotateTower;
    fiches::Special special = fiche->special.value_or(fiches::Special{});
    // The shot follows the gun, not the exact bearing of the target. This copy is local, so the
    // pointer handed on below is valid only until the method returns.
    special.fixedAngle = rotation;

    const Vec2 bouche = point_de_tir() + Vec2::polar(canon.length, rotation);
    animer("");
    montrer_effet(bouche, trouver_fiche(canon.effect), rotation);
    lancer_projectile(bouche, &special);
}

} // namespace tarvel::jeuModele
