/*
 * Sets up an adventurer from its record and runs its fighting decisions, life, speech and pauses.
 * The init method copies the kind's fighting figures into the base fields, uses them to fill the
 * tables of characteristics, then listens to the life gauge. A change of life goes to that gauge,
 * whose events come back to actualiser_vie, except while actualiser_bonus is rebuilding. Gauges,
 * timed items and cooldowns are stopped by a pause, resumed after it and destroyed with their
 * owner, but a dead adventurer's gauges wait for revivre.
 */
#include "tarvel/jeuModele/perso/Aventurier.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Table.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Couts.h"
#include "tarvel/jeuModele/perso/aventurier/Allure.h"
#include "tarvel/jeuModele/perso/aventurier/CalculBonus.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"
#include "tarvel/jeuModele/perso/composants/Rechargements.h"
#include "tarvel/jeuModele/perso/evenements/BulleEvent.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvel::jeuModele {

namespace {

constexpr std::string_view SEXE_FEMININ = "F";

/// Hit with less than this share of its life, a computer-driven adventurer runs that far.
constexpr double SEUIL_FUITE = 0.6;
constexpr double DISTANCE_FUITE = 480;

/// Why that ammunition cannot be fired; null when it can.
Replique manque_munition(const Objet* munition, int nombre)
{
    if (!munition) {
        return &Fiche::out;
    }
    // Ammunition counts only while it is worn: a stack left in the bag is refused whatever its
    // quantity.
    const auto* carquois = dynamic_cast<const ObjetEquipe*>(munition);
    if (carquois && carquois->equipe && munition->quantite() >= nombre) {
        return nullptr;
    }
    // With 5 needed, 3 left gives `lack` and 1 left gives `zero`. An unworn stack of 20 also gives
    // `lack`.
    return munition->quantite() > 1 ? &Fiche::lack : &Fiche::zero;
}

} // namespace

Aventurier::Aventurier(Monde& sonMonde)
    : CombattantAvance(sonMonde), rechargement(std::make_shared<Rechargements>(sonMonde.boucle()))
{
}

Aventurier::~Aventurier() = default;

void Aventurier::init(const Fiche& donnee)
{
    CombattantAvance::init(donnee);
    feminin = donnee.sex == SEXE_FEMININ;
    volantBase = volant;
    // The base figures must be copied before init_caracteristiques runs, because it takes the
    // starting attack and defense scores from them.
    attaqueBase = attaque.score;
    effetBase = attaque.effet;
    defenseBase = defense;
    init_caracteristiques();
    vie->on(CaracteristiquePrimaireEvent::ACTUALISER_SCORE, *this, &Aventurier::actualiser_vie);
    vie->on(CaracteristiquePrimaireEvent::ACTUALISER_SCORE_MAX, *this, &Aventurier::actualiser_vie);
}

void Aventurier::init_caracteristiques()
{
    const Donnees& donnees = monde.donnees();
    const auto depart = [this](const Fiche& carac) {
        // A score of 0 in the record counts as none given: with a default of 10, a kind's own 4
        // starts at 4, but its 0 starts at 10.
        const int propre = fiche->score(carac.id);
        return propre != 0 ? propre : carac.defaultScore;
    };

    // This cast checks nothing. It holds because creer_vie builds the gauge through creer_jauge,
    // so any override must keep returning a CaracteristiquePrimaireArtisan.
    const auto jaugeVie = std::static_pointer_cast<CaracteristiquePrimaireArtisan>(vie);
    for (const Fiche* carac : donnees.caracteristiquesPrimaires) {
        // For the life, the table receives the very gauge that `vie` points to, so a cost paid in
        // life and a wound change the same score.
        caracteristiquesPrimaires.ajouter(carac->id,
                                          carac->id == CARAC_VIE ? jaugeVie : creer_jauge(carac->id, depart(*carac)));
    }
    // The data may list no life. It is added all the same, since pausing, resuming and destruction
    // reach the gauges through this table.
    if (!caracteristiquesPrimaires.trouver(CARAC_VIE)) {
        caracteristiquesPrimaires.ajouter(CARAC_VIE, jaugeVie);
    }
    for (const Fiche* carac : donnees.caracteristiquesSecondaires) {
        const int base = depart(*carac);
        // Attack and defense keep the characteristic's base but take their score from the kind's
        // fighting figures: a base of 5 with an attaqueBase of 12 makes a component of base 5 and
        // score 12.
        const int score = carac->id == CARAC_ATTAQUE ? attaqueBase : carac->id == CARAC_DEFENSE ? defenseBase : base;
        caracteristiquesSecondaires.ajouter(carac->id, creer_secondaire(*carac, base, score));
    }
    for (const Fiche* competence : donnees.competences) {
        const Fiche* carac = trouver_fiche(competence->defaultScoreId);
        // A skill adds the kind's own score to the default of the characteristic that it names: 10
        // and 3 give 13. An unknown characteristic counts as 0.
        const int score = (carac ? carac->defaultScore : 0) + fiche->score(competence->id);
        competences.ajouter(competence->id, creer_competence(*competence, score));
    }
}

std::shared_ptr<CaracteristiquePrimaire> Aventurier::creer_vie(int score)
{
    return creer_jauge(CARAC_VIE, score);
}

std::shared_ptr<CaracteristiquePrimaireArtisan> Aventurier::creer_jauge(std::string_view idCarac, int score)
{
    return std::make_shared<CaracteristiquePrimaireArtisan>(monde.boucle(), std::string(idCarac), score,
                                                            trouver_fiche(idCarac));
}

std::shared_ptr<CaracteristiqueSecondaire> Aventurier::creer_secondaire(const Fiche& carac, int base, int score)
{
    auto composant = std::make_shared<CaracteristiqueSecondaire>(carac.id, base);
    composant->definir_score(score);
    return composant;
}

std::shared_ptr<Competence> Aventurier::creer_competence(const Fiche& competence, int score)
{
    return std::make_shared<Competence>(competence.id, score);
}

std::shared_ptr<ObjetTemporaire> Aventurier::creer_objet_temporaire(const Fiche& donnee)
{
    return std::make_shared<ObjetTemporaire>(monde.boucle(), donnee);
}

int Aventurier::cumuler(const fiches::Formule& formule, int total) const
{
    return fiches::sommer(formule, total, [&](std::string_view id) -> std::optional<int> {
        const Competence* competence = competences.trouver(id);
        return competence ? std::optional(competence->score()) : std::nullopt;
    });
}

void Aventurier::initialiser_apparence(int couleurEquipe)
{
    charger_apparence(tirer_apparence(monde, *fiche, couleurEquipe));
}

void Aventurier::charger_apparence(messages::Apparence liste)
{
    // The look is replaced without its equipment; worn items show again only once
    // actualiser_apparence has run.
    apparence = apparenceBase = std::move(liste);
    signaler(PersosEvent::ACTUALISER_APPARENCE);
}

void Aventurier::actualiser_apparence()
{
    // Starting again from the bare look is what makes an item that was taken off disappear.
    apparence = apparenceBase;
    for (const ObjetEquipe* porte : objets_portes()) {
        habiller(apparence, *fiche, *porte->donnees);
    }
    signaler(PersosEvent::ACTUALISER_APPARENCE);
}

void Aventurier::actualiser_bonus()
{
    if (!detruit()) {
        // While this flag is up, actualiser_vie ignores the gauge's events, so a change of life
        // made during the rebuilding does not act on figures that are half done.
        _enReconstruction = true;
        CalculBonus(*this).executer();
        _enReconstruction = false;
    }
}

void Aventurier::appliquer_penalites()
{
    actualiser_bonus();
}

// True means that the attack must be given up; false lets it go on, as for an attack without a
// cost.
bool Aventurier::verifier_peut_attaquer(const fiches::Attack* cout, Controle controle)
{
    if (!cout || !cout->attackCost) {
        return false;
    }
    // A trial (ESSAI) only silences the explanation: the weapon comes off under every kind of
    // check.
    const auto renoncer = [&](std::string_view idManque, Replique replique) {
        desequiper(cout->id);
        if (controle != Controle::ESSAI) {
            parler_de(idManque, replique);
        }
        return true;
    };
    for (const auto& [idMunition, nombre] : cout->attackCost->costItem) {
        // An item that it does not own gives `ABSENT`, for which objet returns null, and
        // manque_munition answers null with the `out` lines.
        if (const Replique replique = manque_munition(objet(possede_objet(idMunition)), nombre)) {
            return renoncer(idMunition, replique);
        }
        if (controle == Controle::PAIEMENT) {
            // The cost is turned into a loss: a cost of 2 changes the stack by -2, and a stack of
            // exactly 2 leaves the inventory.
            perdre_objet(idMunition, -nombre);
        }
    }
    const fiches::Quantites& effort = cout->attackCost->costPrimaryCharacteristic;
    if (const auto manque = trouver_manque(caracteristiquesPrimaires, effort)) {
        return renoncer(manque->id, manque->replique());
    }
    if (controle == Controle::PAIEMENT) {
        payer(caracteristiquesPrimaires, effort);
    }
    return false;
}

void Aventurier::riposter(Vivant& agresseur)
{
    // The flight is asked for last, once the adventurer is known to be computer-driven and under
    // 60% of its life. If fuir returns false, the fighting branch still gets its turn.
    if (ia && vie->coef() < SEUIL_FUITE && monde.ia().fuir(*this, &agresseur, DISTANCE_FUITE)) {
        // From here on it answers blows only while enAttente is true, until something sets this
        // flag again.
        iaPretAuCombat = false;
    } else if (enAttente() || (iaPretAuCombat && doit_riposter(agresseur))) {
        attaquer(agresseur);
    }
}

// Its gauge tells every change by itself.
void Aventurier::charger_vie(int score)
{
    vie->definir_score(score);
}

void Aventurier::actualiser_vie()
{
    if (!_enReconstruction) {
        CombattantAvance::actualiser_vie();
    }
}

void Aventurier::rendre_vie(double fraction)
{
    // A tiny share still gives a point: 0.01 of a maximum of 50 is only 0.5, which might otherwise
    // be worth nothing.
    const int points = std::max(1, to_int(fraction * vie->scoreMax()));
    // A negative score is first raised to 0: at -30, a gift of 20 leaves 20 and not -10. The sum
    // is made in double so that it cannot overflow an int.
    charger_vie(to_int(static_cast<double>(std::max(vie->score(), 0)) + points));
}

void Aventurier::mourir()
{
    // An item used below may cause another call to this method; `_mourant` keeps that call from
    // asking the items a second time.
    if (_mourant || detruit()) {
        return;
    }
    _mourant = true;
    utiliser_objets_mort();
    _mourant = false;
    // Life is tested afresh, because an item may have given some back through rendre_vie.
    if (!vivant()) {
        succomber();
    }
}

void Aventurier::revivre()
{
    // During a pause the gauges stay stopped, and apres_reprise restarts them if the adventurer is
    // alive by then.
    if (!en_pause()) {
        for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
            jauge.reprendre();
        }
    }
    visible = true;
}

void Aventurier::parler(std::string texte)
{
    if (!texte.empty()) {
        emit(BulleEvent::MESSAGE, {std::move(texte), this});
    }
}

void Aventurier::parler_depuis_donnee(const fiches::Paroles& paroles)
{
    std::vector<std::string> lignes = paroles.lignes(monde.donnees().langue, feminin);
    if (!lignes.empty()) {
        // The draw is expected to be at least 0 and below 1: with 3 lines, 0.7 gives 2.1, hence
        // index 2, the last line. An empty list has no valid index and is skipped.
        parler(std::move(lignes[static_cast<std::size_t>(monde.alea() * static_cast<double>(lignes.size()))]));
    }
}

void Aventurier::parler_de(std::string_view idFiche, fiches::Paroles Fiche::*paroles)
{
    if (const Fiche* sujet = trouver_fiche(idFiche)) {
        parler_depuis_donnee(sujet->*paroles);
    }
}

void Aventurier::apres_pause()
{
    for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
        jauge.arreter();
    }
    pour_chaque_objet_temporaire(&ObjetTemporaire::arreter);
    rechargement->arreter();
    CombattantAvance::apres_pause();
}

void Aventurier::apres_reprise()
{
    // Only the gauges depend on being alive; timed items and cooldowns run on after a pause even
    // for the dead.
    if (vivant()) {
        for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
            jauge.reprendre();
        }
    }
    pour_chaque_objet_temporaire(&ObjetTemporaire::reprendre);
    rechargement->reprendre();
    CombattantAvance::apres_reprise();
}

void Aventurier::apres_destruction()
{
    CombattantAvance::apres_destruction();
    for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
        jauge.detruire();
    }
    pour_chaque_objet_temporaire(&ObjetTemporaire::detruire);
    // The cooldowns are held by a shared pointer, so they are ended explicitly rather than left to
    // the release of this one reference.
    rechargement->detruire();
}

} // namespace tarvel::jeuModele
