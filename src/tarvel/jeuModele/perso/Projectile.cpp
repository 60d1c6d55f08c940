/*
 * Flies a missile in a straight line for a counted number of steps and strikes what it meets. It
 * must be initialised before launch, as its speed sets both the step and the number of steps. Each
 * tick looks for a target before it moves. A living launcher deals the blow itself; without one,
 * the missile deals its own damage.
 */
#include "tarvel/jeuModele/perso/Projectile.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Coup.h"
#include "tarvel/jeuModele/perso/Mobile.h"

#include <cmath>

namespace tarvel::jeuModele {

Projectile::Projectile(Monde& sonMonde)
    : Perso(sonMonde), _deplacementTimer(
                           *this, INTERVAL_DEPLACEMENT, [this] { deplacer(); }, 1),
      _delaiTimer(*this, 0, {}, 1)
{
    _deplacementTimer.a_la_fin([this] { finir_deplacement(); });
    _delaiTimer.a_la_fin([this] { _deplacementTimer.demarrer(); });
}

void Projectile::init(const Fiche& donnee)
{
    Perso::init(donnee);
    vitesse = donnee.speed;
    orientation = !donnee.noOrientation;
    _effet = trouver_fiche(donnee.attackEffect);
    _effetDeplacement = trouver_fiche(donnee.moveEffect);
}

void Projectile::aller(const Perso& cible, int score, int portee, double angle, double delai)
{
    // NaN stands for no angle given; it is replaced by 0, as it would otherwise make the rotation
    // and both steps NaN.
    if (std::isnan(angle)) {
        l = (cible.milieu() - position()).length();
        angle = 0;
    }
    rotation = cap_vers(cible) + angle;
    decoller(score, portee, delai);
}

void Projectile::decoller(int score, int portee, double delai)
{
    // Enough to catch a target that walks away.
    constexpr double RALLONGE = 1.5;

    attaque = score;
    actualiser_rotation();
    // A range of 300 at speed 10 gives 45 steps. At speed 0 the count is 0, which the timer raises
    // to 1, so the flight still ends.
    init_deplacement(vitesse > 0 ? to_int(portee / vitesse * RALLONGE) : 0);
    if (delai != 0) {
        _delaiTimer.definir_periode(delai * Minuteur::SECONDE);
        _delaiTimer.demarrer();
    } else {
        _deplacementTimer.demarrer();
    }
}

void Projectile::init_deplacement(int nbPas)
{
    _deplacementTimer.definir_nombre(nbPas);
}

void Projectile::actualiser_rotation()
{
    const Vec2 pas = Vec2::polar(vitesse * monde.multiplicateur_vitesse(), rotation);
    dx = pas.x;
    dy = pas.y;
    if (orientation) {
        signaler(PersosEvent::ROTATION);
    }
}

void Projectile::deplacer()
{
    // A tick that hits does not move, even when the missile goes on after it.
    if (!percuter()) {
        avancer();
    }
    animer_deplacement();
}

void Projectile::avancer()
{
    placer(position() + Vec2{dx, dy});
    signaler(PersosEvent::DEPLACER);
}

bool Projectile::percuter()
{
    Vivant* cible = monde.ia().projectile_cible_proche(*this, 0);
    if (!cible) {
        return false;
    }
    const int degats = toucher(*cible);
    if (transperce) {
        attaque -= degats;
    }
    // A piercing missile goes on only if it killed its target and has strength left: an attack of
    // 50 that deals 30 carries on with 20.
    if (!transperce || cible->vivant() || attaque <= 0) {
        mourir();
    }
    return true;
}

int Projectile::toucher(Vivant& cible)
{
    if (lanceur && lanceur->vivant()) {
        return toucher_par_lanceur(cible);
    }
    const int degats = tirer_degats(attaque, cible);
    if (degats > 0) {
        cible.subir(degats, *this);
        // Only a Joueur has its loss shown as a number; for others the score is 0 and the effect
        // shows alone.
        cible.montrer_effet(cible.milieu(), _effet, 0, cible.est(Classe::Joueur) ? -degats : 0);
        // Checked after the damage, which may have killed it: the dead are not pushed.
        if (auto* mobile = cible.comme<Mobile>(); mobile && mobile->vivant()) {
            mobile->appliquer_inertie(*this, degats);
        }
    }
    return degats;
}

int Projectile::toucher_par_lanceur(Vivant& cible)
{
    return lanceur->attaquant()->toucher3(cible, {attaque, _effet, noAttaque, penalite ? &*penalite : nullptr});
}

void Projectile::animer_deplacement()
{
    if (lanceur) {
        lanceur->montrer_effet(position(), _effetDeplacement, rotation);
    }
}

void Projectile::finir_deplacement()
{
    if (lanceur) {
        // Must come before mourir, since destruction lets go of the launcher that raises the
        // effect.
        lanceur->montrer_effet(milieu(), animFin);
    }
    mourir();
}

void Projectile::apres_reprise()
{
    // A missile from a saved world has not been launched.
    if (!_delaiTimer.en_marche()) {
        _deplacementTimer.demarrer();
    }
}

void Projectile::apres_destruction()
{
    lanceur.reset();
}

} // namespace tarvel::jeuModele
