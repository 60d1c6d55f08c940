/*
 * Adds to a craftsman what only the player needs: messages for the information sheet, markers on
 * targets, a work gauge, sounds and experience. Most methods let the Artisan version do the work
 * and then tell what changed, through helpers for markers, gauge, items and experience. Where a
 * message depends on what was there before, that is read ahead of the base call. Loading a
 * character fills the state first and connects the listeners last.
 */
#include "tarvel/jeuModele/perso/Joueur.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"
#include "tarvel/jeuModele/perso/composants/Bestiaire.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/RechargementsJoueur.h"
#include "tarvel/jeuModele/perso/composants/RessourceJoueur.h"
#include "tarvel/jeuModele/perso/evenements/JoueurEvent.h"
#include "tarvel/jeuModele/perso/evenements/SonEvent.h"
#include "tarvel/jeuModele/perso/joueur/AvisObjets.h"
#include "tarvel/jeuModele/perso/joueur/ExperienceJoueur.h"
#include "tarvel/jeuModele/perso/joueur/JaugeTravail.h"
#include "tarvel/jeuModele/perso/joueur/MarqueurCible.h"

#include <utility>

namespace tarvel::jeuModele {

namespace {

using Info = messages::MessageJoueurDonnees;

/// Seconds: quicker work shows no gauge.
constexpr double DUREE_MIN_JAUGE = 2;
/// Turns pixels a step into the figure that the player reads.
constexpr double ECHELLE_VITESSE = 20;

std::string en_texte(bool valeur)
{
    return valeur ? "true" : "false";
}

} // namespace

Joueur::Joueur(Monde& sonMonde)
    : Artisan(sonMonde), bestiaire(std::make_shared<Bestiaire>(sonMonde.donnees())),
      _marqueur(std::make_unique<MarqueurCible>(*this)), _jauge(std::make_unique<JaugeTravail>(*this)),
      _avisObjets(std::make_unique<AvisObjets>(*this)), _experience(std::make_unique<ExperienceJoueur>(*this))
{
    rechargement = std::make_shared<RechargementsJoueur>(sonMonde.boucle());
}

// Defaulted here, where the helper types held by the unique pointers are complete.
Joueur::~Joueur() = default;

void Joueur::init(const Fiche& donnee)
{
    Artisan::init(donnee);
    // The scores are looked up after the base init, and one that the character lacks is simply not
    // listened to.
    if (auto* carac = caracteristiquesSecondaires.trouver(CARAC_ATTAQUE)) {
        carac->on(CaracteristiqueSecondaireEvent::ACTUALISER_SCORE, *this, &Joueur::actualiser_attaque);
    }
    if (auto* carac = caracteristiquesSecondaires.trouver(CARAC_DEFENSE)) {
        carac->on(CaracteristiqueSecondaireEvent::ACTUALISER_SCORE, *this, &Joueur::actualiser_defense);
    }
}

std::shared_ptr<CaracteristiquePrimaireArtisan> Joueur::creer_jauge(std::string_view idCarac, int score)
{
    // The player's gauges are of this type, which mourir relies on when it casts them.
    auto jauge = std::make_shared<CaracteristiquePrimaireJoueur>(monde.boucle(), std::string(idCarac), score,
                                                                 trouver_fiche(idCarac));
    // What the life teaches comes from the blows themselves.
    if (idCarac != CARAC_VIE) {
        jauge->on(CaracteristiquePrimaireEvent::GAGNER_XP, *_experience,
                  &ExperienceJoueur::gagner_xp_caracteristiquesPrimaires);
    }
    return jauge;
}

std::shared_ptr<CaracteristiqueSecondaire> Joueur::creer_secondaire(const Fiche& carac, int /*base*/, int score)
{
    return std::make_shared<CaracteristiqueSecondaireJoueur>(carac.id, score);
}

std::shared_ptr<Competence> Joueur::creer_competence(const Fiche& competence, int score)
{
    // The skill is tied to the secondary score named by its record, so that score must exist
    // before the skill is made; otherwise the pointer is null.
    CaracteristiqueSecondaire* carac = caracteristiquesSecondaires.trouver(competence.defaultScoreId);
    return std::make_shared<CompetenceJoueur>(competence.id, score, carac, fiche->score(competence.id));
}

std::shared_ptr<ObjetTemporaire> Joueur::creer_objet_temporaire(const Fiche& donnee)
{
    auto entree = std::make_shared<ObjetTemporaireJoueur>(monde.boucle(), donnee);
    entree->on(ObjetTemporaireJoueurEvent::ACTUALISER_TEMPS, *this,
               [this](const ObjetTemporaireJoueurEvent& avis) { _avisObjets->annoncer_duree(*avis.objet); });
    return entree;
}

std::shared_ptr<Ressource> Joueur::creer_stock(const Fiche& ressource, int capacite)
{
    return std::make_shared<RessourceJoueur>(ressource.id, capacite, ressource.infinity);
}

// The character record.

void Joueur::charger(const Json& personnage)
{
    nom = json::text(personnage, "name");
    _experience->charger(personnage);
    bestiaire->charger(json::get(personnage, "bestiary"));
    // One rebuild covers the whole record, once experience and bestiary are both in.
    actualiser_bonus();

    // Only now, so that the levels replayed above are neither announced nor each followed by a rebuild.
    for (Competence& competence : competences) {
        competence.on(CompetenceEvent::ACTUALISER_SCORE, *this, &Joueur::actualiser_bonus);
    }
    _experience->niveau.on(NiveauEvent::GAIN_NIVEAU, *this, &Joueur::actualiser_niveau);
}

Json Joueur::sauvegarder() const
{
    Json personnage;
    personnage["race"] = race();
    personnage["level"] = niveau();
    _experience->sauvegarder(personnage);
    personnage["bestiary"] = bestiaire->sauvegarde();
    return personnage;
}

int Joueur::niveau() const
{
    return _experience->niveau.niveau();
}

// The information sheet.

void Joueur::informer(int type, std::string texte)
{
    emit(JoueurEvent::ACTUALISER_INFOS, {type, std::move(texte)});
}

void Joueur::recuperer_infos()
{
    // Sends the whole sheet again, whether or not anything has changed, where the other methods
    // send single entries.
    informer(Info::NOM, nom);
    actualiser_niveau();
    informer(Info::RACE, race());
    _experience->annoncer_caracteristiques();
    informer(Info::VITESSE, format_number(vitesse * ECHELLE_VITESSE));
    _experience->annoncer_competences();
    for (Ressource& stock : ressources) {
        // The cast holds because creer_stock makes every stock of the player a RessourceJoueur.
        static_cast<RessourceJoueur&>(stock).recuperer_infos();
    }
    for (const auto& entree : objets) {
        _avisObjets->annoncer_ajout(*entree);
    }
    bestiaire->recuperer_infos();
    // A player without a house gets no message about it here.
    if (possedeMaison()) {
        informer(Info::MAISON, en_texte(true));
    }
}

std::string Joueur::infos_attaques() const
{
    // Scores of 12, 7 and 5 give "12 / 7 / 5", the main attack first. actualiser_bonus also
    // compares this text to find out whether any attack has changed.
    std::string texte = std::to_string(attaque.score);
    for (const auto& autre : attaquesSupplementaires) {
        texte += " / " + std::to_string(autre->score);
    }
    return texte;
}

void Joueur::actualiser_niveau()
{
    informer(Info::NIVEAU, std::to_string(niveau()));
}

// The new base counts from the next rebuild on.
void Joueur::actualiser_attaque(const CaracteristiqueSecondaireEvent& avis)
{
    attaqueBase = avis.score;
    informer(Info::ATTAQUE, infos_attaques());
}

void Joueur::actualiser_defense(const CaracteristiqueSecondaireEvent& avis)
{
    // The new score goes into the base, while the message carries the defence as it stands.
    defenseBase = avis.score;
    informer(Info::DEFENSE, std::to_string(defense));
}

void Joueur::actualiser_bonus()
{
    // The figures are kept before the rebuild so that only real changes are told: attacks going
    // from "10 / 4" to "12 / 4" send one message, and an equal result sends none.
    const std::string attaquesAvant = infos_attaques();
    const int defenseAvant = defense;
    const double vitesseAvant = vitesse;

    // The triggers are refreshed before the base rebuild, and the piles are adjusted only after
    // it.
    _experience->actualiser_declencheurs();
    Artisan::actualiser_bonus();

    if (std::string attaques = infos_attaques(); attaques != attaquesAvant) {
        informer(Info::ATTAQUE, std::move(attaques));
    }
    if (defense != defenseAvant) {
        informer(Info::DEFENSE, std::to_string(defense));
    }
    if (vitesse != vitesseAvant) {
        informer(Info::VITESSE, format_number(vitesse * ECHELLE_VITESSE));
    }
    _avisObjets->ajuster_piles();
}

void Joueur::definir_possedeMaison(bool possede)
{
    Artisan::definir_possedeMaison(possede);
    informer(Info::MAISON, en_texte(possede));
}

void Joueur::definir_dansMaison(bool dedans)
{
    Artisan::definir_dansMaison(dedans);
    informer(Info::DANS_MAISON, en_texte(dedans));
}

void Joueur::definir_maison(Vivant* demeure)
{
    Artisan::definir_maison(demeure);
    informer(Info::FINI_MAISON, "");
}

// Orders and their markers.

void Joueur::effacer_cible()
{
    _marqueur->oublier();
    cibleCombat.reset();
    // The exchange empties cibleTravail before the marker is called, and the local pointer keeps
    // the old target alive during that call.
    if (const std::shared_ptr<Perso> cible = std::exchange(cibleTravail, nullptr)) {
        _marqueur->effacer_quantite(*cible);
    }
}

void Joueur::aller(double versX, double versY)
{
    effacer_cible();
    Artisan::aller(versX, versY);
    // The destination is read back after the base call, so the marker shows where the player is
    // really heading, which may differ from the point asked for.
    _marqueur->marquer_deplacement(destination());
}

void Joueur::arreter()
{
    // The targets go first, then the movement, and the work with its gauge and marker last.
    effacer_cible();
    Artisan::arreter();
    arreter_travail();
}

void Joueur::attaquer(Vivant& cible)
{
    effacer_cible();
    Artisan::attaquer(cible);
    // The base call may leave no target, and then there is nothing to mark.
    if (cibleCombat) {
        _marqueur->suivre_combat(*cibleCombat);
    }
}

void Joueur::aller_travailler(Perso& cible)
{
    Artisan::aller_travailler(cible);
    // The marker follows the work only if the base call has set a target.
    if (cibleTravail) {
        _marqueur->suivre_travail(*cibleTravail);
    }
}

bool Joueur::verifier_cible_combat()
{
    // The marker must go before the base check, which may drop the target and leave nothing to
    // test.
    if (cibleCombat && !cibleCombat->attaquable()) {
        _marqueur->effacer_cibleAttaque();
    }
    return Artisan::verifier_cible_combat();
}

void Joueur::arreter_deplacementTravail()
{
    Artisan::arreter_deplacementTravail();
    _marqueur->marquer_arret();
}

void Joueur::arreter_travail()
{
    Artisan::arreter_travail();
    _jauge->arreter();
    _marqueur->marquer_arret();
}

// Work.

/// Whether the work at its target is slow enough for a gauge.
bool Joueur::travail_jauge() const
{
    const fiches::Production* entree = production_choisie();
    // A production of 2 seconds gets a gauge and one of 1.9 does not. Without a production, only a
    // resurrection building gets one.
    return entree ? entree->time >= DUREE_MIN_JAUGE : cibleTravail && cibleTravail->est(Classe::BatimentResurrection);
}

void Joueur::jouer_son(std::string_view idSon)
{
    const Fiche* son = trouver_fiche(idSon);
    if (son && !son->files.empty()) {
        // Picks one file at random: with 3 files, a draw of 0.5 gives 1.5, cut to index 1. The
        // draw has to stay below 1 for the index to exist.
        const auto rang = static_cast<std::size_t>(monde.alea() * static_cast<double>(son->files.size()));
        emit(SonEvent::JOUER_SON, {son->chemin + son->files[rang]});
    }
}

void Joueur::deplacer_travail()
{
    Artisan::deplacer_travail();
    // The base step may still be on its way to the target, so the gauge starts only if the work
    // timer is running, and lasts one period of it.
    if (_travailTimer.en_marche() && travail_jauge()) {
        _jauge->demarrer(_travailTimer.periode());
    }
}

void Joueur::produire()
{
    _jauge->completer();
    // The sound is chosen before the base call, since producing can end the job and change the
    // target.
    if (verifier_cible_travail() && production_choisie()) {
        jouer_son(production_choisie()->sound);
    }
    Artisan::produire();
    // With neither timer running, the job is over and its marker ends. Otherwise the gauge starts
    // again for the next tick, if the work is slow enough.
    if (!_travailTimer.en_marche() && !_deplacementTravailTimer.en_marche()) {
        _marqueur->finir_travail();
    } else if (travail_jauge()) {
        _jauge->demarrer(_travailTimer.periode());
    }
}

void Joueur::produire2(const fiches::Production& entree, int tic)
{
    Artisan::produire2(entree, tic);
    // Each call earns the entry's experience once, whatever the tick.
    gagner_xp(entree, 1);
}

void Joueur::construire_batiment()
{
    if (verifier_cible_travail()) {
        const auto* chantier = cibleTravail->comme<Fondations>();
        // A site takes its sound from the building it raises, and any other target from its own
        // record.
        if (const auto& travaux = (chantier ? chantier->creation : cibleTravail->fiche)->build) {
            jouer_son(travaux->sound);
        }
    }
    Artisan::construire_batiment();
}

void Joueur::reparer_batiment()
{
    if (verifier_cible_travail() && cibleTravail->fiche->repair) {
        jouer_son(cibleTravail->fiche->repair->sound);
    }
    Artisan::reparer_batiment();
}

void Joueur::ressusciter()
{
    _jauge->completer();
    Artisan::ressusciter();
    _marqueur->finir_travail();
}

// Experience.

void Joueur::gagner_xp(const fiches::Experience& travail, double facteur)
{
    _experience->gagner_xp(travail, facteur);
}

void Joueur::recompenser(const fiches::Experience& travail)
{
    // Nothing is earned while joueur is not set.
    if (joueur) {
        gagner_xp(travail, 1);
    }
}

void Joueur::apres_consommation(const fiches::Use& usage)
{
    _experience->gagner_xp_infos(usage);
}

int Joueur::toucher3(Vivant& cible, const Coup& coup)
{
    const int degats = Artisan::toucher3(cible, coup);
    // Tested after the blow, so that its result counts. Only fighters enter the bestiary, by race;
    // a building that falls does not.
    if (!cible.vivant() && cible.est<Combattant>()) {
        bestiaire->ajouter(cible.race());
    }
    return degats;
}

void Joueur::toucher4(int degats, int noAttaque)
{
    // The attack's number goes along with the damage, so that the experience can depend on which
    // attack struck.
    _experience->gagner_xp_attaque(degats, noAttaque);
}

void Joueur::toucher5(int degats)
{
    _experience->gagner_xp_defense(degats);
}

// The inventory.

void Joueur::ranger_objet(const std::shared_ptr<Objet>& entree, bool placeLibre)
{
    // Adding an item can shift the numbers of others, so both the change and its message run
    // inside renumeroter.
    _avisObjets->renumeroter([&] {
        Artisan::ranger_objet(entree, placeLibre);
        _avisObjets->annoncer_ajout(*entree);
    });
}

void Joueur::gagner_objet_temporaire(std::string_view idObjet, int secondes)
{
    // Looked up before the base call, to tell an item already running from a new one. The cast
    // gives null when there is none, and then no duration is told here.
    const auto* enCours = dynamic_cast<const ObjetTemporaire*>(objet(possede_objet(idObjet)));
    Artisan::gagner_objet_temporaire(idObjet, secondes);
    if (enCours) {
        _avisObjets->annoncer_duree(*enCours);
    }
}

void Joueur::equiper_objet(ObjetEquipe& entree, bool porte)
{
    Artisan::equiper_objet(entree, porte);
    _avisObjets->annoncer_port(entree);
}

void Joueur::editer_quantite_objet(int no, int variation)
{
    Artisan::editer_quantite_objet(no, variation);
    // The item is read again after the change, so its number must still name one at that point.
    _avisObjets->annoncer_quantite(*objet(no), variation);
}

void Joueur::supprimer_objet(int no)
{
    if (!objet(no)) {
        return;
    }
    // The quantity is read now because the item is gone once the base call returns, yet the
    // message needs it.
    const int quantite = objet(no)->quantite();
    _avisObjets->renumeroter([&] {
        Artisan::supprimer_objet(no);
        // The bonuses are rebuilt once the item is out, so that it no longer counts in them.
        actualiser_bonus();
        _avisObjets->annoncer_suppression(no, quantite);
    });
}

// Its life.

void Joueur::mourir()
{
    Artisan::mourir();
    for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
        // Each gauge reconsiders its recovery after the base call, when the player is already
        // dead.
        static_cast<CaracteristiquePrimaireJoueur&>(jauge).actualiser_recuperation();
    }
}

void Joueur::apres_reprise()
{
    Artisan::apres_reprise();
    // The work starts its period over.
    if (_travailTimer.en_marche() && _jauge->en_marche()) {
        _jauge->demarrer(_travailTimer.periode());
    }
}

void Joueur::apres_destruction()
{
    Artisan::apres_destruction();
    // The marker lets go of its target too, after the base has released its own state.
    _marqueur->oublier();
}

} // namespace tarvel::jeuModele
