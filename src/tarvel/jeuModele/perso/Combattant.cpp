/*
 * Drives a fighter from the choice of a target to the blow and its aftermath. `attaquer` sets the
 * target and starts the approach timer; `approcher` walks until the target is within reach, then
 * strikes. From there the attack's own event brings later blows through `toucher`, and the
 * approach resumes if the target gets away. `cibleCombat` and the two movement timers are the
 * shared state: walking and approaching each stop the other.
 */
#include "tarvel/jeuModele/perso/Combattant.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"

#include <cmath>

namespace tarvel::jeuModele {

namespace {

/// An archer needs more reach than this to keep its distance, and backs off when its enemy is this far inside it.
constexpr int PORTEE_MIN_RECUL = 128;
constexpr int MARGE_RECUL = 64;

// Null when there is no attack or it has no options; otherwise the pointer leads into the attack's
// record and does not own it.
const fiches::Special* options(const fiches::Attack* donnee)
{
    return donnee && donnee->special ? &*donnee->special : nullptr;
}

Coup coup_de(const Attaque& arme)
{
    const fiches::Special* special = options(arme.coutAttaque);
    return {.score = arme.score,
            .effet = arme.effet,
            .no = arme.no,
            .penalite = special && special->penality ? &*special->penality : nullptr,
            .effetLigne = arme.effetLigne,
            .origine = {static_cast<double>(arme.attaqueDX), static_cast<double>(arme.attaqueDY)},
            .effetTueur = arme.effetTueur};
}

double arrondir(double valeur)
{
    return round_int(valeur);
}

} // namespace

Combattant::Combattant(Monde& sonMonde)
    : Mobile(sonMonde), attaque(sonMonde.boucle(), sonMonde.memoire()),
      _deplacementAttaqueTimer(*this, INTERVAL_DEPLACEMENT, [this] { approcher(); })
{
    ecouter(attaque);
}

// A record without an attack time keeps the interval already set, and one without a missile leaves
// the attack unarmed.
void Combattant::init(const Fiche& donnee)
{
    Mobile::init(donnee);
    if (donnee.attackTime != 0) {
        intervalAttaques = donnee.attackTime;
    }
    attaque.definir_tempsAttaque(intervalAttaques);
    attaque.score = donnee.attack;
    attaque.effet = trouver_fiche(donnee.attackEffect);
    attaque.portee = portee = donnee.range;
    attaque.effetTueur = donnee.kill ? &*donnee.kill : nullptr;
    if (!donnee.missile.empty()) {
        attaque.armer(trouver_fiche(donnee.missile));
        attaque.attaqueDX = donnee.attackDX;
        attaque.attaqueDY = donnee.attackDY;
    }
    kamikaze = donnee.kamikaze;
}

void Combattant::ecouter(Attaque& arme)
{
    arme.on(AttaqueEvent::ATTAQUER, *this, &Combattant::toucher);
}

void Combattant::gerer_ia()
{
    monde.ia().gerer_combattant(*this);
}

// The approach timer is stopped so that it cannot steer the fighter back while it walks.
// `suitOrdre` is left as it is, unlike in `arreter`.
void Combattant::aller(double versX, double versY)
{
    cibleCombat.reset();
    _deplacementAttaqueTimer.arreter();
    Mobile::aller(versX, versY);
}

void Combattant::arreter()
{
    _deplacementAttaqueTimer.arreter();
    perdre_cible();
    Mobile::arreter();
}

bool Combattant::enAttente() const
{
    return !cibleCombat && Mobile::enAttente();
}

bool Combattant::en_mouvement() const
{
    return Mobile::en_mouvement() || _deplacementAttaqueTimer.en_marche();
}

void Combattant::attaquer(Vivant& cible)
{
    // Once destroyed it must take no new target and start no timer, which would undo the clean-up
    // in `apres_destruction`.
    if (detruit()) {
        return;
    }
    _deplacementTimer.arreter();
    if (cibleCombat.get() != &cible) {
        cibleCombat = share(cible);
    }
    _deplacementAttaqueTimer.demarrer();
    orienter(cible.position());
}

// With its target gone an order is over, and the behaviour rules take the fighter back.
void Combattant::perdre_cible()
{
    cibleCombat.reset();
    suitOrdre = false;
}

bool Combattant::verifier_cible_combat()
{
    if (cibleCombat && !cibleCombat->attaquable()) {
        cibleCombat.reset();
    }
    return enCombat();
}

// Only a target that can move needs a new heading; for the others the one set by `attaquer` still
// holds.
void Combattant::suivre(const Vivant& cible)
{
    if (cible.est<Mobile>()) {
        orienter(cible.position());
    }
}

void Combattant::approcher()
{
    if (!verifier_cible_combat()) {
        _deplacementAttaqueTimer.arreter();
        perdre_cible();
        interrompre_pas();
        return;
    }
    suivre(*cibleCombat);
    // The distance is measured to the destination that `orienter` set, not to the target's centre.
    if ((destination() - position()).length() <= distance_frappe(*cibleCombat, portee)) {
        _deplacementAttaqueTimer.arreter();
        finir_pas();
        frapper();
    } else {
        avancer();
        gerer_deplacement_terrain();
    }
    signaler(PersosEvent::DEPLACER);
}

// While the attack is still running nothing is done here: its event will call `toucher` when it is
// ready.
void Combattant::frapper()
{
    if (!attaque.attaqueEnCours()) {
        toucher2(attaque);
    }
}

void Combattant::toucher(const AttaqueEvent& avis)
{
    toucher2(*avis.attaque);
}

void Combattant::toucher2(Attaque& arme)
{
    // This copy keeps the victim alive to the end of the method, though the check below, or the
    // blow itself, may drop or replace `cibleCombat`.
    const std::shared_ptr<Vivant> cible = cibleCombat;
    if (!cible) {
        return;
    }
    if (!verifier_cible_combat()) {
        // If the old target can no longer be attacked, another enemy near it is tried first. The
        // fight is given up when there is none, or when the target was still attackable and the
        // check failed for another reason.
        if (cible->attaquable() || !attaquer_pres_de(*cible)) {
            perdre_cible();
        }
        return;
    }
    const double eloignement = distance(*cible);
    // The weapon's reach decides the blow, the fighter's own reach the pursuit. If these come to
    // 50 and 200, a target at 40 is struck, one at 250 is approached again, and one at 120 gets
    // neither.
    if (eloignement <= distance_frappe(*cible, arme.portee)) {
        porter_coup(arme, *cible);
    } else if (eloignement > distance_frappe(*cible, portee)) {
        attaquer(*cible);
    }
}

// Searches around the old target's position, not the fighter's, so that it carries on with the
// same group of enemies.
bool Combattant::attaquer_pres_de(const Vivant& ancienneCible)
{
    Vivant* suivante = monde.ia().trouver_ennemi_procheXY(*this, ancienneCible.x(), ancienneCible.y());
    if (suivante) {
        attaquer(*suivante);
    }
    return suivante != nullptr;
}

void Combattant::porter_coup(Attaque& arme, Vivant& cible)
{
    // The blow can rebuild the attack; what is paid is the cost of the one that struck.
    const fiches::Attack* cout = arme.coutAttaque;
    // A true answer calls the blow off, before anything is shown, started or paid.
    if (verifier_peut_attaquer(cout, Controle::AVANT_COUP)) {
        return;
    }
    suivre(cible);
    if (!arme.aDistance) {
        toucher3(cible, coup_de(arme));
    } else if (arme.attaquesMultiples) {
        lancer_salve(arme, cible);
    } else {
        lancer_projectile(arme, cible);
    }
    // The wait starts after the blow, and payment comes last, so a blow that was called off costs
    // nothing.
    arme.demarrer();
    verifier_peut_attaquer(cout, Controle::PAIEMENT);
}

void Combattant::lancer_projectile(const Attaque& arme, Vivant& cible)
{
    if (!arme.projectile) {
        return;
    }
    emit(ProjectileEvent::CREER, {.lanceur = this,
                                  .cible = &cible,
                                  .projectile = arme.projectile,
                                  .x = arrondir(x() + arme.attaqueDX),
                                  .y = arrondir(y() + arme.attaqueDY),
                                  .attaque = arme.score,
                                  .portee = arme.portee,
                                  .no = arme.no,
                                  .delai = arme.delai,
                                  .special = options(arme.coutAttaque),
                                  .decalageY = attaque.attaqueDY + arme.attaqueDY});
}

// Needs a non-null `coutAttaque`. The shots share the weapon's score, but each has its own
// missile, range, delay and options. Offsets add up: -20 for the weapon and -5 for the shot start
// it 25 above the fighter's `y`. A shot whose missile has no record is skipped.
void Combattant::lancer_salve(const Attaque& arme, Vivant& cible)
{
    for (const fiches::Attack& tir : arme.coutAttaque->attacks) {
        if (const Fiche* projectile = trouver_fiche(tir.missile)) {
            emit(ProjectileEvent::CREER, {.lanceur = this,
                                          .cible = &cible,
                                          .projectile = projectile,
                                          .x = arrondir(x() + arme.attaqueDX + tir.attackDX),
                                          .y = arrondir(y() + arme.attaqueDY + tir.attackDY),
                                          .attaque = arme.score,
                                          .portee = tir.range,
                                          .no = arme.no,
                                          .delai = tir.attackDelay,
                                          .special = options(&tir),
                                          .decalageY = arme.attaqueDY + tir.attackDY});
        }
    }
}

// Returns the damage drawn. At zero or less nothing follows, so a kamikaze survives a blow that
// does no harm. Otherwise a survivor reacts and a dead victim goes to `achever`; the kamikaze's
// own death comes last, once the victim has been dealt with.
int Combattant::toucher3(Vivant& cible, const Coup& coup)
{
    const int degats = tirer_degats(coup.score, cible);
    if (degats <= 0) {
        return degats;
    }
    montrer_coup(cible, coup, degats);
    cible.subir(degats, *this);
    toucher4(degats, coup.no);
    cible.toucher5(degats);
    if (cible.vivant()) {
        faire_reagir(cible, *this, degats, coup.penalite);
    } else {
        achever(cible, coup);
    }
    if (kamikaze) {
        mourir();
    }
    return degats;
}

void Combattant::montrer_coup(const Vivant& cible, const Coup& coup, int degats)
{
    const Vec2 impact = tirer_point_impact(cible);
    // The damage figure is shown only when a player gives or takes the blow; otherwise 0 is
    // passed.
    const bool chiffre = est(Classe::Joueur) || cible.est(Classe::Joueur);
    montrer_effet(impact, coup.effet, 0, chiffre ? -degats : 0);

    if (coup.effetLigne && coup.effetLigne->width > 0) {
        const Vec2 depart{std::trunc(x() + coup.origine.x), std::trunc(y() + coup.origine.y)};
        const Vec2 trait = impact - depart;
        const Vec2 echelle{trait.length() / coup.effetLigne->width * 0.5, 1};
        montrer_effet((depart + impact) * 0.5, coup.effetLigne, trait.angle(), 0, echelle);
    }
}

void Combattant::achever(Vivant& victime, const Coup& coup)
{
    // A new target is sought only if the fighter still lives and the victim was its current one:
    // killing somebody else does not disturb the fight under way.
    if (vivant() && cibleCombat.get() == &victime && !attaquer_pres_de(victime)) {
        arreter();
    }
    // The kill effect is for fallen fighters only, not buildings, and applies even if the killer
    // has died too.
    if (coup.effetTueur && victime.est<Combattant>()) {
        appliquer_effet_tueur(*coup.effetTueur, victime);
    }
}

void Combattant::appliquer_effet_tueur(const fiches::Kill& effet, const Vivant& victime)
{
    for (const fiches::Creation& creation : effet.create) {
        // What is created appears where the victim fell, on the killer's team.
        demander_creation({trouver_fiche(creation.id), to_int(victime.x()), to_int(victime.y()), equipe});
    }
    if (effet.effect) {
        montrer_effet(victime.milieu(), *effet.effect);
    }
}

bool Combattant::doit_riposter(const Vivant& agresseur) const
{
    // A fighter busy with a tower turns on another fighter that hits it, but one already facing
    // any other target does not.
    const bool disponible = !cibleCombat || (cibleCombat->est(Classe::BatimentOffensif) && agresseur.est<Combattant>());
    // Only a march under orders prevents the reply; once the walk timer has stopped, an ordered
    // fighter may answer.
    const bool marcheSurOrdre = suitOrdre && _deplacementTimer.en_marche();
    return ia && disponible && !marcheSurOrdre;
}

void Combattant::riposter(Vivant& agresseur)
{
    if (enAttente() || doit_riposter(agresseur)) {
        attaquer(agresseur);
    }

    // An archer who can outrun what it has just provoked keeps its distance.
    auto* archer = agresseur.comme<Aventurier>();
    if (!archer || !archer->ia || archer->vitesse < vitesse || archer->portee <= PORTEE_MIN_RECUL) {
        return;
    }
    // With a range of 300 and 200 between them, the archer backs off by 100, which exceeds the
    // margin of 64. At 250 the gap would be 50 and it stays.
    const double recul = archer->portee - distance(*archer);
    if (recul > MARGE_RECUL && monde.ia().fuir(*archer, this, recul)) {
        archer->iaMemoireCible = true;
    }
}

void Combattant::pour_chaque_attaque(void (Attaque::*operation)())
{
    (attaque.*operation)();
}

void Combattant::preparer_attaques()
{
    pour_chaque_attaque(&Attaque::arreter);
}

void Combattant::apres_pause()
{
    pour_chaque_attaque(&Attaque::pause);
}

void Combattant::apres_reprise()
{
    // Its cooldowns start over, and the target may have been out of reach when the last one ended.
    if (cibleCombat) {
        // `approcher` then measures the distance afresh, and stops this timer itself if the target
        // is within reach.
        _deplacementAttaqueTimer.demarrer();
    }
    pour_chaque_attaque(&Attaque::reprendre);
    Mobile::apres_reprise();
}

void Combattant::apres_destruction()
{
    Mobile::apres_destruction();
    cibleCombat.reset();
    pour_chaque_attaque(&Attaque::detruire);
}

} // namespace tarvel::jeuModele
