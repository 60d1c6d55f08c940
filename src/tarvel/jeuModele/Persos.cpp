/*
 * Brings entities into one world, files them by role and takes them out again. creer_perso2 and
 * creer_joueur both place and initialise an entity, pass it through creer_perso3, which records
 * ownership and enters it in the tables and the grid, and then raise CREER. When DETRUIRE arrives,
 * detruire_perso undoes those entries. The tables hold bare pointers and _possedes the shared
 * ones, so an entity has to leave the tables before its owner lets go.
 */
#include "tarvel/jeuModele/Persos.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Configuration.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/registre/Contacts.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/registre/Fabrique.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

/// The sides wear the last colours of the clothes' list, one each.
constexpr double NB_COULEURS_EQUIPE = 8;

/// How far from its town's centre a guest's hero may appear, on each axis.
constexpr double RAYON_ARRIVEE = 160;

template <class T>
void classer_si(TablePersos<T>& table, Perso& perso, bool condition = true)
{
    if (T* membre = perso.comme<T>(); membre && condition) {
        table.ajouter(perso.id, *membre);
    }
}

} // namespace

Persos::Persos(Monde& monde)
    : _monde(monde), _creations(std::make_unique<Creations>(monde, *this)),
      _effectifs(std::make_unique<Effectifs>(monde, *this)), _contacts(std::make_unique<Contacts>(monde, *this))
{
    on(PersosEvent::DETRUIRE, *this, &Persos::detruire_perso);
}

Persos::~Persos() = default;

Perso* Persos::creer_perso(const Fiche& fiche, const Naissance& naissance)
{
    const auto perso = fabriquer(_monde, fiche, naissance);
    if (perso) {
        creer_perso2(perso, fiche, naissance);
    }
    return perso.get();
}

void Persos::creer_perso2(const std::shared_ptr<Perso>& perso, const Fiche& fiche, const Naissance& naissance)
{
    // creer_perso3 picks the tables from the record and enters the entity in the grid, so the
    // position and the record's data must be in place first.
    perso->placer(naissance.position);
    perso->init(fiche);
    creer_perso3(perso, naissance);
    emit(PersosCreerEvent::CREER, {perso.get(), naissance.anim, naissance.decalageY});

    if (auto* mobile = perso->comme<Mobile>()) {
        mobile->init_ia(naissance.anim.empty());
    }
    if (auto* aventurier = perso->comme<Aventurier>()) {
        aventurier->initialiser_apparence(villes.size() > 1 ? to_int(NB_COULEURS_EQUIPE - perso->equipe) : -1);
    }
}

Joueur& Persos::creer_joueur(const Json& personnage, Vec2 position, int equipe)
{
    const auto heros = _monde.creer<Joueur>(_monde);
    if (!joueur) {
        joueur = heros;
        heros->joueur = true;
    }
    heros->equipe = equipe;
    heros->placer(position);
    heros->init(*_monde.donnees().trouver(json::text(personnage, "race")));
    creer_perso3(heros, {});
    // Loaded between registration and CREER, so that whoever hears the announcement finds the
    // character's data in the hero, though its appearance follows later.
    heros->charger(personnage);
    emit(PersosCreerEvent::CREER, {heros.get()});

    if (auto apparence = messages::apparence_de_json(json::get(personnage, "apparence"))) {
        heros->charger_apparence(std::move(*apparence));
    } else {
        heros->initialiser_apparence();
    }
    return *heros;
}

Joueur& Persos::ajouter_nouveau_joueur(int noVille, const Json& personnage)
{
    const Ville& ville = *villes[static_cast<std::size_t>(noVille)];
    // 2 * alea() - 1 lies in [-1, 1): a draw of 0.25 lands 80 before the centre and one of 0.75
    // lands 80 after it. The braces below fix the order of the draws, x before y.
    const auto autour = [this](int centre) { return centre + (2 * _monde.alea() - 1) * RAYON_ARRIVEE; };
    Joueur& invite = creer_joueur(personnage, {autour(ville.x), autour(ville.y)}, noVille);
    invite.ville = noVille;
    // actualiser_epoque only acts when a town changes epoch, so a guest who joins later has to
    // take the current one here.
    invite.epoque = ville.epoqueActuelle();
    _effectifs->ajouter_invite();
    return invite;
}

void Persos::supprimer_joueur(Joueur& invite)
{
    invite.signaler(PersosEvent::EFFACER);
    invite.detruire();
    _effectifs->retirer_invite(invite);
}

void Persos::creer_perso3(const std::shared_ptr<Perso>& perso, const Naissance& naissance)
{
    _possedes.emplace(perso->id, perso);
    classer(*perso, naissance);
    _monde.grille().ajouter(*perso);
    perso->set_event_parent(this);
    if (_enPause) {
        perso->pause();
    }

    if (auto* mobile = perso->comme<Mobile>()) {
        mobile->gerer_deplacement_terrain();
    }
    if (auto* soldat = perso->comme<Soldat>()) {
        _effectifs->enroler(*soldat);
        soldat->gerer_creation();
    }
}

void Persos::classer(Perso& perso, const Naissance& naissance)
{
    const bool animal = perso.est(Classe::Animal | Classe::RessourceMobile);
    // An animal whose record sets mount goes to montures and stays out of ressourceTerrain;
    // without it, the reverse holds.
    const bool monture = animal && perso.fiche->mount;
    // A Serviteur joins the collision table when its record names no ai, and a Mobile born with
    // agresseur set joins it whatever its class.
    const bool enRangs = perso.est(Classe::Serviteur) && perso.fiche->ai.empty();

    classer_si(persos, perso);
    classer_si(persosCollisions, perso, enRangs || naissance.agresseur);
    classer_si(ressourceTerrain, perso, !monture && (animal || perso.est(Classe::RessourceTerrain | Classe::Atelier)));
    classer_si(montures, perso, monture);
    classer_si(combattants, perso, perso.est(Classe::Combattant | Classe::BatimentOffensif));
    classer_si(batiments, perso, perso.est(Classe::Fondations | Classe::Batiment | Classe::BatimentMobile));
    classer_si(batimentResurrection, perso);
    classer_si(batimentCaserne, perso);
    classer_si(donjons, perso);
    classer_si(tresors, perso);
}

void Persos::declasser(const Perso& perso)
{
    // retirer ignores an id that a table does not hold, so each is simply asked. A table added to
    // classer must be listed here too, or it would keep a pointer to an entity that is gone.
    const auto retirer = [&](auto&... tables) { (tables.retirer(perso.id), ...); };
    retirer(persos, persosCollisions, ressourceTerrain, montures, combattants, batiments, batimentResurrection,
            batimentCaserne, donjons, tresors);
}

void Persos::detruire_perso(const PersosEvent& event)
{
    Perso& perso = *event.perso;
    _effectifs->verifier_fin_partie(perso);
    if (perso.est(Classe::Fondations | Classe::Batiment | Classe::BatimentMobile)) {
        liberer_batiment(perso);
    }
    // With the parent cut, a second DETRUIRE from this entity cannot come back here. That matters
    // below: extract would find no node, and mapped() must not be called on an empty one.
    perso.set_event_parent(nullptr);
    declasser(perso);
    _monde.grille().retirer(perso);
    // The entity may still be running its own code when this event arrives, so dropping the
    // pointer now could delete it under its callers; the loop keeps it until the turn ends.
    _monde.boucle().retain(std::move(_possedes.extract(perso.id).mapped()));
}

void Persos::liberer_batiment(Perso& batiment)
{
    Perso* proprietaire = nullptr;
    // A building site points to its maker, while a house holds its owner's id, for which trouver
    // gives null once that owner has left.
    if (const auto* chantier = batiment.comme<Fondations>()) {
        proprietaire = chantier->createur.get();
    } else if (const auto* maison = batiment.comme<Maison>()) {
        proprietaire = persos.trouver(maison->proprietaire);
    }
    // Its owner may have moved to a newer house since, as it does when the site that we are losing is finished.
    auto* habitant = proprietaire ? proprietaire->comme<Artisan>() : nullptr;
    if (habitant && habitant->maison() == &batiment) {
        habitant->definir_possedeMaison(false);
        habitant->definir_maison(nullptr);
    }

    if (batiment.est(Classe::Batiment | Classe::BatimentMobile)) {
        // Whoever is hidden inside must come out before the building goes, or it would stay
        // invisible in a place that has left the world. Building sites are not searched.
        for (Vivant& combattant : combattants) {
            auto* artisan = combattant.comme<Artisan>();
            if (artisan && !artisan->visible && artisan->batimentEntrer.get() == &batiment) {
                artisan->sortir();
            }
        }
    }
}

void Persos::charger_villes(const Configuration& config)
{
    const Terrain& terrain = _monde.terrain();
    for (const Configuration::Ville& entree : config.villes) {
        // The town's number is its index in villes, in the JSON array and in _equipesDesVilles, so
        // all three must keep the same order. The ground must already be loaded, as its size gives
        // the centre passed on below.
        const std::size_t no = villes.size();
        const auto ville = _monde.creer<Ville>(_monde, static_cast<int>(no), json::at(config.json["towns"], no),
                                               terrain.largeur() / 2, terrain.hauteur() / 2);
        ville->on(EpoqueEvent::ACTUALISER_NO_EPOQUE, *this,
                  [this](const EpoqueEvent& event) { actualiser_epoque(*event.ville); });
        villes.push_back(ville);
        _equipesDesVilles.push_back(entree.equipe);
    }
}

Ville* Persos::ville_de(int equipe) const
{
    if (equipe < 0) {
        return nullptr;
    }
    auto no = static_cast<std::size_t>(equipe);
    // With two towns on sides 0 and 5, side 1 gives town 1 directly; side 5 is past the end, so
    // the search finds index 1. An unlisted side such as 7 leaves no at 2, the size of both lists,
    // hence null.
    if (no >= villes.size()) {
        no = static_cast<std::size_t>(std::ranges::find(_equipesDesVilles, equipe) - _equipesDesVilles.begin());
    }
    return no < villes.size() ? villes[no].get() : nullptr;
}

void Persos::actualiser_epoques()
{
    for (Vivant& combattant : combattants) {
        auto* artisan = combattant.comme<Artisan>();
        if (const Ville* ville = artisan ? ville_de(artisan->equipe) : nullptr) {
            artisan->epoque = ville->epoqueActuelle();
        }
    }
    for (BatimentDonjon& donjon : donjons) {
        donjon.epoque = villes[static_cast<std::size_t>(donjon.ville)]->epoqueActuelle();
    }
}

void Persos::actualiser_epoque(const Ville& ville)
{
    for (Vivant& combattant : combattants) {
        if (combattant.ville != ville.no) {
            continue;
        }
        if (auto* artisan = combattant.comme<Artisan>()) {
            // A new epoch has better things to make, so its projects start over.
            artisan->epoque = ville.epoqueActuelle();
            artisan->iaConstruireBatiment = nullptr;
            artisan->iaConstruireSoldat = nullptr;
            artisan->iaConstruireObjet = nullptr;
            artisan->iaEquipementAuMax = false;
        } else if (auto* donjon = combattant.comme<BatimentDonjon>()) {
            donjon->epoque = ville.epoqueActuelle();
        }
    }
}

int Persos::nombre_persos(std::string_view race) const
{
    const Fiche* fiche = _monde.donnees().trouver(race);
    int nombre = 0;
    for (const Perso& perso : persos) {
        const auto* vivant = perso.comme<Vivant>();
        if (perso.fiche == fiche && (!vivant || vivant->vivant())) {
            ++nombre;
        }
    }
    return nombre;
}

int Persos::nbMonstres() const
{
    return _effectifs->nbMonstres();
}

int Persos::nbVillageois() const
{
    return _effectifs->nbVillageois();
}

int Persos::nbVillageoisMax() const
{
    return _effectifs->nbVillageoisMax();
}

void Persos::pause()
{
    // Set before the walk, which does not reach entities made while it runs, since their ids are
    // higher; creer_perso3 sees the flag and pauses those itself.
    _enPause = true;
    for (Perso& perso : persos) {
        perso.pause();
    }
    std::ranges::for_each(villes, &Ville::pause);
}

void Persos::reprendre()
{
    // Cleared first too: an entity made during the walk would otherwise be born paused, and the
    // walk would not reach it to resume it.
    _enPause = false;
    for (Perso& perso : persos) {
        perso.reprendre();
    }
    std::ranges::for_each(villes, &Ville::reprendre);
}

void Persos::pause_ia()
{
    for (Vivant& combattant : combattants) {
        if (auto* artisan = combattant.comme<Artisan>(); artisan && !artisan->joueur) {
            artisan->arreter();
            artisan->ia = false;
            artisan->arreter_ia();
        }
    }
}

void Persos::reprendre_ia()
{
    for (Vivant& combattant : combattants) {
        if (auto* artisan = combattant.comme<Artisan>(); artisan && !artisan->joueur) {
            artisan->ia = true;
            artisan->init_ia(true);
        }
    }
}

// Entities hold their targets by shared pointers, in cycles that only their destruction breaks.
void Persos::detruire()
{
    // All links are cut before the first destruction, because destroying one entity may make
    // another raise events, and those must no longer reach the registry.
    for (Perso& perso : persos) {
        perso.set_event_parent(nullptr);
        perso.remove_listeners();
    }
    for (Perso& perso : persos) {
        perso.detruire();
        // detruire_perso no longer hears of these deaths, so the tables and the grid are cleared
        // here. _possedes still owns the entities, and the tables allow removal during the walk.
        declasser(perso);
        _monde.grille().retirer(perso);
    }
    std::ranges::for_each(villes, &Ville::detruire);
}

} // namespace tarvel::jeuModele
