/*
 * Moves an entity on the ticks of its own timers and asks the world's rules what it should do
 * next. A walk takes one step a tick towards the destination, and ends once less than a step
 * remains. Knock-back has its own timer and shifts the position alongside the walk; as each step
 * works out its direction afresh, a pushed walker still heads for its destination. Penalties
 * recompute speed and tint each time they change.
 */
#include "tarvel/jeuModele/perso/Mobile.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/composants/Penalites.h"

#include <algorithm>
#include <cmath>

namespace tarvel::jeuModele {

namespace {

constexpr int NB_PAS = 4;
/// The share of its maximum life that a blow must take to push an entity by one pixel a tick.
constexpr double MASSE_PAR_POINT_DE_VIE = 0.1;

// The angle is in radians and y grows downwards, so a positive angle looks down. Exact diagonals
// on the right count as vertical: (10, 10) gives 0.785, past 0.78, hence down. On the left they
// count as left: (-10, 10) gives 2.356, past 2.35.
int orientation_vers(Vec2 direction)
{
    constexpr double DIAGONALE_DROITE = 0.78;
    constexpr double DIAGONALE_GAUCHE = 2.35;
    const double angle = direction.angle();
    if (angle >= DIAGONALE_GAUCHE || angle < -DIAGONALE_GAUCHE) {
        return Mobile::ORIENTATION_GAUCHE;
    }
    if (angle >= DIAGONALE_DROITE) {
        return Mobile::ORIENTATION_BAS;
    }
    return angle >= -DIAGONALE_DROITE ? Mobile::ORIENTATION_DROITE : Mobile::ORIENTATION_HAUT;
}

double freiner(double inertie)
{
    // Stops at 0 instead of crossing it: otherwise an inertia of 1 would swing to -1 and back, and
    // the knock-back would never end.
    return inertie > 0 ? std::max(inertie - Mobile::INERTIE_DECELERATION, 0.0)
                       : std::min(inertie + Mobile::INERTIE_DECELERATION, 0.0);
}

} // namespace

Mobile::Mobile(Monde& sonMonde)
    : Vivant(sonMonde), penalites(std::make_unique<Penalites>(sonMonde.boucle())),
      _deplacementTimer(*this, INTERVAL_DEPLACEMENT, [this] { deplacer(); }),
      _iaTimer(*this, INTERVAL_IA, [this] { gerer_ia(); }),
      _inertieTimer(*this, INTERVAL_INERTIE, [this] { gerer_inertie(); }),
      _volantTimer(*this, INTERVAL_DEPLACEMENT, [this] { voler(); }), _timerDemarrerIA(*this, INTERVAL_IA, {}, 1)
{
    _timerDemarrerIA.a_la_fin([this] { demarrer_ia(); });
    penalites->on(PenalitesEvent::CHANGE, *this, &Mobile::appliquer_penalites);
}

Mobile::~Mobile() = default;

void Mobile::init(const Fiche& donnee)
{
    Vivant::init(donnee);
    vitesse = vitesseBase = donnee.speed;
    volant = donnee.flying;
    if (volant) {
        _volantTimer.demarrer();
    }
}

void Mobile::aller(double versX, double versY)
{
    // Starting a running timer changes nothing, so a new destination in mid-walk neither delays
    // nor hastens the next step.
    _deplacementTimer.demarrer();
    orienter({versX, versY});
}

void Mobile::arreter()
{
    _deplacementTimer.arreter();
    finir_pas();
    signaler(PersosEvent::DEPLACER);
}

bool Mobile::enAttente() const
{
    return !_deplacementTimer.en_marche();
}

void Mobile::orienter(Vec2 point)
{
    _destination = point;
    definir_orientation(orientation_vers(point - position()));
}

void Mobile::deplacer()
{
    // A walker of speed 0 sent to its own spot must arrive too.
    const double reste = (_destination - position()).length();
    // With steps of 4 and 3 pixels left, it is put right on the destination instead of going past
    // it. With exactly 4 left it takes a whole step, and arrives on the next tick.
    if (reste < longueur_pas() || reste == 0) {
        placer(_destination);
        arreter();
    } else {
        avancer();
        signaler(PersosEvent::DEPLACER);
    }
    gerer_deplacement_terrain();
}

double Mobile::longueur_pas() const
{
    const double sol = volant ? 1 : monde.terrain().case_vitesse(to_int(x()), to_int(y()));
    return vitesse * monde.multiplicateur_vitesse() * sol;
}

void Mobile::avancer()
{
    const Vec2 reste = _destination - position();
    if (const double longueur = reste.length(); longueur > 0) {
        // Scales what remains down to one step: with (6, 8) to go, a length of 10, and a step of
        // 5, it moves by (3, 4).
        placer(position() + reste * longueur_pas() / longueur);
    }
    compter_pas();
}

void Mobile::compter_pas()
{
    _pas = (_pas + 1) % NB_PAS;
}

void Mobile::interrompre_pas()
{
    if (_pas != 0) {
        finir_pas();
        signaler(PersosEvent::DEPLACER);
    }
}

void Mobile::voler()
{
    // A walk already counts frames at the same interval; counting here too would beat the wings
    // twice as fast.
    if (!en_mouvement()) {
        compter_pas();
        signaler(PersosEvent::DEPLACER);
    }
}

void Mobile::gerer_deplacement_terrain()
{
    if (!volant) {
        definir_decalageY(monde.terrain().case_DecalageY(to_int(x()), to_int(y())));
    }
}

void Mobile::definir_decalageY(int decalage)
{
    if (decalage != _decalageY) {
        _decalageY = decalage;
        signaler(PersosEvent::DECALER_Y);
    }
}

void Mobile::definir_couleur(int teinte)
{
    if (teinte != _couleur) {
        _couleur = teinte;
        signaler(PersosEvent::ACTUALISER_COULEUR);
    }
}

void Mobile::definir_orientation(int sens)
{
    if (sens != orientation) {
        orientation = sens;
        signaler(PersosEvent::ORIENTER);
    }
}

void Mobile::definir_volant(bool vole)
{
    volant = vole;
    _decalageY = vole ? 0 : monde.terrain().case_DecalageY(to_int(x()), to_int(y()));
    signaler(PersosEvent::DECALER_Y);
}

void Mobile::init_ia(bool differe)
{
    if (!ia) {
        return;
    }
    // Cancels a delayed start still pending, which would otherwise restart the clock later on.
    arreter_ia();
    if (differe) {
        _timerDemarrerIA.definir_periode(monde.alea() * INTERVAL_IA);
        _timerDemarrerIA.relancer();
    } else {
        demarrer_ia();
    }
}

void Mobile::demarrer_ia()
{
    if (ia) {
        _iaTimer.definir_periode(INTERVAL_IA);
        // The clock starts before the first decision, so that a decision that stops it is not
        // undone.
        _iaTimer.relancer();
        gerer_ia();
    }
}

void Mobile::arreter_ia()
{
    _timerDemarrerIA.arreter();
    _iaTimer.arreter();
}

void Mobile::gerer_ia()
{
    monde.ia().gerer_mobile(*this);
}

void Mobile::appliquer_inertie(const Perso& source, double force)
{
    // A force of 20 gives a push of 2 to an entity of 100 maximum life, but only 0.5 to one of
    // 400.
    appliquer_collision(source, force / (vie->scoreMax() * MASSE_PAR_POINT_DE_VIE));
}

void Mobile::appliquer_collision(const Perso& source, double force)
{
    const Vec2 ecart = position() - source.position();
    const double somme = std::abs(ecart.x) + std::abs(ecart.y);
    // On the same spot there is no direction to push in, and the division below would be by zero.
    // A random push, from -1 to 1 on each axis, parts them.
    if (somme == 0) {
        inertieX = monde.alea() * 2 - 1;
        inertieY = monde.alea() * 2 - 1;
    } else {
        // The axes share the force in proportion to the gap: for a gap of (3, 1), a force of 8
        // adds 6 and 2. Pushes add up while an earlier one is still running.
        inertieX += ecart.x / somme * force;
        inertieY += ecart.y / somme * force;
    }
    aucuneInertie = false;
    _inertieTimer.demarrer();
}

void Mobile::gerer_inertie()
{
    // Moves first, then brakes: an inertia of 5 moves it by 5, 3 and 1 pixels, and the timer stops
    // on that third tick.
    placer(position() + Vec2{inertieX, inertieY});
    inertieX = freiner(inertieX);
    inertieY = freiner(inertieY);
    if (inertieX == 0 && inertieY == 0) {
        aucuneInertie = true;
        _inertieTimer.arreter();
    }
    signaler(PersosEvent::DEPLACER);
}

void Mobile::appliquer_penalites()
{
    // Starts from the base speed each time, so that penalties do not pile up on an already reduced
    // speed.
    vitesse = penalites->appliquer_penalites_mobiles(vitesseBase);
    definir_couleur(penalites->couleur());
}

void Mobile::mourir()
{
    if (!detruit()) {
        arreter();
        Vivant::mourir();
    }
}

// Otherwise everybody would make up their mind at the same instant for the rest of the game.
void Mobile::apres_reprise()
{
    // Needed even though init_ia stops the clock too: that one returns early when `ia` is false,
    // and the resume has just thawed the timers.
    arreter_ia();
    init_ia(true);
}

void Mobile::apres_destruction()
{
    Vivant::apres_destruction();
    // Penalties are built on the loop itself and are not in the entity's chain of timers, so they
    // must be told.
    penalites->detruire();
}

} // namespace tarvel::jeuModele
