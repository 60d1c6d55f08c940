// A townsperson's work: what it can pay for, the orders, the walk to the target and the choice of the job.

#include "tarvel/jeuModele/perso/Artisan.h"

#include "platform/core/EventLoop.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Couts.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Producteur.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/artisan/Construction.h"
#include "tarvel/jeuModele/perso/artisan/CycleProduction.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

namespace {

/// Milliseconds before a worker finds out that there is nothing to do at its target.
constexpr double DUREE_SANS_TRAVAIL = 1000;

/// What placing that kind takes from the stocks. The rest of a building's cost is brought to its site.
fiches::Quantites acompte(const Fiche& creation)
{
    // Works on a copy, so the record keeps its real costs. A building that costs 30 of one
    // resource and 10 of another takes 1 of each here, while any other kind takes the full
    // amounts. The caller must have checked that creation.build is set.
    fiches::Quantites couts = creation.build->costRessource;
    if (fiches::est_batiment(creation.type)) {
        for (auto& [ressource, cout] : couts) {
            cout = 1;
        }
    }
    return couts;
}

} // namespace

bool Artisan::refuser(std::string_view idFiche, fiches::Paroles Fiche::*paroles)
{
    if (joueur) {
        parler_de(idFiche, paroles);
    }
    return false;
}

bool Artisan::peut_payer_creation(const Fiche& creation)
{
    // A kind without a build section costs nothing.
    if (!creation.build) {
        return true;
    }
    // Gauges come before stocks, and only the first shortage found is spoken of.
    if (const auto manque = trouver_manque(caracteristiquesPrimaires, creation.build->costPrimaryCharacteristic)) {
        return refuser(manque->id, manque->replique());
    }
    const fiches::Quantites couts = acompte(creation);
    if (const auto manque = trouver_manque(ressources, couts)) {
        return refuser(manque->id, fiches::est_batiment(creation.type) ? &Fiche::zero : &Fiche::lack);
    }
    return true;
}

void Artisan::payer_cout_creation_perso(const Fiche& creation)
{
    if (creation.build) {
        payer(caracteristiquesPrimaires, creation.build->costPrimaryCharacteristic);
        // Uses the same acompte() as peut_payer_creation(), so what was checked is what is taken.
        payer(ressources, acompte(creation));
        recompenser(*creation.build);
    }
}

/// The units that its skill makes this tick, as far as its gauges can pay for them.
int Artisan::tirer_unites(const fiches::Work& travail) const
{
    const Competence* competence = competences.trouver(travail.bonusSkill);
    // Work without a matching skill makes 1 unit, and a negative draw counts as 0. If the skill
    // gives 4 units but the gauges can pay for 2, the result is 2. The resource stocks are not
    // looked at here.
    const int unites = competence ? std::max(competence->multiplicateur(monde.boucle().random()), 0) : 1;
    return unites_payables(caracteristiquesPrimaires, travail.costPrimaryCharacteristic, unites);
}

void Artisan::payer_travail(const fiches::Work& travail, int unites)
{
    payer(caracteristiquesPrimaires, travail.costPrimaryCharacteristic, unites);
    payer(ressources, travail.costRessource, unites);
}

// Orders.

void Artisan::creer_perso(const Fiche& creation)
{
    demander_construction(creation, position(), true);
}

void Artisan::creer_persoXY(const Fiche& creation, int placeX, int placeY)
{
    demander_construction(creation, {static_cast<double>(placeX), static_cast<double>(placeY)}, false);
}

void Artisan::demander_construction(const Fiche& creation, Vec2 place, bool rechercheEmplacement)
{
    // This only sends the request; the cost is taken separately, by payer_cout_creation_perso().
    if (peut_payer_creation(creation)) {
        demander_creation({.creation = &creation,
                           .x = to_int(place.x),
                           .y = to_int(place.y),
                           .equipe = equipe,
                           .rechercheEmplacement = rechercheEmplacement});
    }
}

void Artisan::creer_objet(Perso& cible, int choix)
{
    const fiches::Production* entree = cible.producteur() ? cible.producteur()->entree(choix) : nullptr;
    if (!entree) {
        return;
    }
    // Has to run while the old target is still set, since viser_travail() replaces it.
    effacer_cible();
    viser_travail(cible);
    _choixAmeliorationObjet.reset();
    // Target and choice are set before the check, so they remain even when production is refused
    // and no walk starts.
    _choixProduction = choix;
    if (CycleProduction::peut_produire(*this, entree)) {
        aller_travailler(cible);
    }
}

void Artisan::ameliorer_objet(int no, int choix)
{
    const Fiche* type = objet(no) ? objet(no)->donnees : nullptr;
    // The comparison is made between signed and unsigned values; with 2 upgrades, choices 0 and 1
    // pass.
    if (!type || choix < 0 || std::cmp_greater_equal(choix, type->upgrade.size())) {
        return;
    }
    const fiches::Production& entree = type->upgrade[static_cast<std::size_t>(choix)];
    if (!CycleProduction::peut_produire(*this, &entree)) {
        return;
    }
    if (Perso* atelier = monde.ia().trouver_ressource_proche2(*this, entree.workshop, false, IA::SANS_LIMITE)) {
        // Goes straight to aller_travailler2(), because aller_travailler() would clear the upgrade
        // just chosen.
        _choixAmeliorationObjet = Amelioration{no, type, &entree};
        aller_travailler2(*atelier);
    } else {
        parler_de(entree.workshop, &Fiche::zero);
    }
}

void Artisan::aller_reparer(Perso& cible)
{
    _choixProduction = REPARATION;
    aller_travailler(cible);
}

void Artisan::aller_travailler(Perso& cible)
{
    _choixAmeliorationObjet.reset();
    aller_travailler2(cible);
}

void Artisan::aller_travailler2(Perso& cible)
{
    sortir();
    // The previous job ends before the new target is set, so no timer of the old order runs on
    // against it.
    arreter();
    viser_travail(cible);
    // With a single entry there is nothing to choose, so a choice left from another workshop, or
    // REPARATION, gives way to 0. With several entries the current choice stands.
    if (cible.producteur() && cible.producteur()->production.size() == 1) {
        _choixProduction = 0;
    }
    _deplacementTravailTimer.demarrer();
    orienter(cible.position());
}

void Artisan::viser_travail(Perso& cible)
{
    // Once destroyed it must not hold a target again; the record is still kept.
    cibleTravail = detruit() ? nullptr : share(cible);
    cibleTravailRace = cible.fiche;
}

// The work.

bool Artisan::verifier_cible_travail()
{
    // An invisible target counts as gone and is released.
    if (cibleTravail && !cibleTravail->visible) {
        cibleTravail.reset();
    }
    if (cibleTravail && cibleTravail->est(Classe::BatimentMobile)) {
        // A mobile building can be worked only while it stands idle. The answer is false while it
        // moves, but the target is kept.
        return cibleTravail->comme<Mobile>()->enAttente();
    }
    return cibleTravail != nullptr;
}

const fiches::Production* Artisan::production_choisie() const
{
    const Producteur* lieu = cibleTravail ? cibleTravail->producteur() : nullptr;
    return lieu ? lieu->entree(_choixProduction) : nullptr;
}

void Artisan::deplacer_travail()
{
    if (!verifier_cible_travail()) {
        // The target went away during the walk, so both the timer and the current step end here.
        arreter_deplacementTravail();
        interrompre_pas();
        return;
    }
    // Such a target can move, so the heading is corrected at each step.
    if (cibleTravail->est<RessourceMobile>()) {
        orienter(cibleTravail->position());
    }
    // Arrival is when the two circles touch: with radii of 10 and 25, any distance up to 35 will
    // do.
    if ((destination() - position()).length() <= rayon + cibleTravail->rayon) {
        finir_pas();
        commencer_travail();
    } else {
        avancer();
        gerer_deplacement_terrain();
    }
    signaler(PersosEvent::DEPLACER);
}

void Artisan::commencer_travail()
{
    // Relies on deplacer_travail() having just verified that the target is there.
    Perso& cible = *cibleTravail;
    const Reparable* batiment = cible.reparation();
    const auto* autel = cible.comme<BatimentResurrection>();
    const auto* chantier = cible.comme<Fondations>();
    // A pending upgrade counts as production even if the last choice was a repair.
    const bool veutProduire = _choixProduction != REPARATION || _choixAmeliorationObjet;

    double periode = DUREE_SANS_TRAVAIL;
    // The order of the cases matters. A building in need of repair is repaired before anything is
    // made in it, which also holds when a single entry has replaced the REPARATION choice with 0.
    // A shrine revives the dead before it is considered for repair.
    if (veutProduire && cible.producteur() && !(batiment && batiment->reparable())) {
        _tache = &Artisan::produire;
        periode = preparer_production();
    } else if (autel && !vivant()) {
        _tache = &Artisan::ressusciter;
        periode = autel->tempsResurrection;
    } else if (batiment) {
        _tache = &Artisan::reparer_batiment;
        periode = batiment->constructionDuree;
    } else {
        // Also takes targets that offer no work: after DUREE_SANS_TRAVAIL, construire_batiment()
        // finds no Fondations and stops the timer.
        _tache = &Artisan::construire_batiment;
        periode = chantier ? chantier->travailDuree : periode;
    }
    _deplacementTravailTimer.arreter();
    // The period is set before the restart, so the first tick already comes at the pace of the new
    // job.
    _travailTimer.definir_periode(periode);
    _travailTimer.relancer();
}

/// Holds an animal still, and gives the milliseconds that one cycle takes.
double Artisan::preparer_production()
{
    const fiches::Production* entree = _choixAmeliorationObjet ? _choixAmeliorationObjet->entree : production_choisie();
    if (!entree) {
        // Nothing to make: produire() finds that out at the first tick and stops.
        return DUREE_SANS_TRAVAIL;
    }
    const double duree = entree->time * Minuteur::SECONDE;
    if (auto* bete = cibleTravail->comme<RessourceMobile>()) {
        // The animal is held for the full time, not the shortened one. With an entry of 4 seconds
        // and a coefBonus() of 2, the cycle takes 2 seconds and the hold lasts 4.
        bete->bloquer(duree);
    }
    const Competence* competence = competences.trouver(entree->bonusTimeSkill);
    return competence && competence->score() > 0 ? duree / competence->coefBonus() : duree;
}

void Artisan::arreter_deplacementTravail()
{
    // Only the walk stops; the target and the choice stay.
    _deplacementTravailTimer.arreter();
}

void Artisan::arreter_travail()
{
    _travailTimer.arreter();
}

void Artisan::produire()
{
    if (!verifier_cible_travail()) {
        // The target is gone, so another is looked for instead of ending the work.
        CycleProduction::remplacer_cible(*this);
    } else if (const auto amelioration = _choixAmeliorationObjet) {
        // The number may by now belong to another kind of item, in which case this tick does
        // nothing. An upgrade passes 1 as its tick, whereas ordinary production passes the timer's
        // count.
        if (const Objet* ancien = objet(amelioration->no); ancien && ancien->donnees == amelioration->type) {
            produire2(*amelioration->entree, 1);
        }
    } else if (const fiches::Production* entree = production_choisie()) {
        produire2(*entree, _travailTimer.tics());
    } else {
        arreter_travail();
    }
}

void Artisan::produire2(const fiches::Production& entree, int tic)
{
    CycleProduction(*this, entree).executer(tic);
}

void Artisan::construire_batiment()
{
    // Checked again at each tick, as the site may have gone since the last one.
    if (verifier_cible_travail() && cibleTravail->est<Fondations>()) {
        Construction(*this).construire(*cibleTravail->comme<Fondations>());
    } else {
        arreter_travail();
    }
}

void Artisan::reparer_batiment()
{
    // A building whose record has no repair section ends the job as well.
    if (verifier_cible_travail() && cibleTravail->reparation() && cibleTravail->reparation()->repair) {
        Construction(*this).reparer(*cibleTravail);
    } else {
        arreter_travail();
    }
}

void Artisan::ressusciter()
{
    if (verifier_cible_travail() && cibleTravail->est<BatimentResurrection>()) {
        cibleTravail->comme<BatimentResurrection>()->ressusciter(*this);
    }
    // Stops in either case: one arrival at the shrine gives one attempt.
    arreter_travail();
}

} // namespace tarvel::jeuModele
