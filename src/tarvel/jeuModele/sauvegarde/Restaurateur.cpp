/*
 * Turns one saved record back into a live entity. `restaurer` visits the record's variant with a
 * `Restaurateur` that holds the world, the sheet and the saved position; overload resolution picks
 * the operator written for that record, or the template one when it holds only shared groups. The
 * usual path compares the sheet's type, has `_persos` create the entity, then puts the saved
 * groups back through the `rendre` overloads, life last. A null result tells the caller that
 * nothing usable was made. Links to other entities, such as a house's owner or a site's creator,
 * are left to the caller, because they need the whole population.
 */
#include "tarvel/jeuModele/sauvegarde/Restaurateur.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/fiches/Type.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Mobile.h"
#include "tarvel/jeuModele/perso/Producteur.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/Serviteur.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/registre/Naissance.h"

#include <algorithm>
#include <variant>

namespace tarvel::jeuModele {

using fiches::Type;

namespace {

// Each of these puts one group of saved fields back.

void rendre(Vivant& perso, const releves::Vie& vie)
{
    perso.ville = vie.ville;
    // A score of 0 or less is not loaded, so the entity keeps the life that it was created with.
    // An entity that is already destroyed is not charged either.
    if (vie.score > 0 && !perso.detruit()) {
        perso.charger_vie(vie.score);
    }
}

void rendre(Mobile& perso, const releves::Marche& marche)
{
    perso.definir_orientation(marche.orientation);
}

void rendre(Producteur& perso, const releves::Stock& stock)
{
    // Saved numbers count only for a producer with a limit. The saved maximum goes in first, so
    // that `definir_quantite` runs with it in place.
    if (perso.quantiteLimite) {
        perso.quantiteMax = stock.quantiteMax;
        perso.definir_quantite(stock.quantite);
    }
}

void rendre(Serviteur& perso, const releves::Poste& poste)
{
    perso.ordre = poste.ordre.valeur;
    perso.origineX = poste.x;
    perso.origineY = poste.y;
    perso.origineOrientation = poste.orientation;
    perso.revenirPositionOrigine = poste.revenir;
}

/// Pays a site's debts in their order, as its builders did. It never finishes it, even if it has become cheaper since.
void rebatir(Fondations& chantier, int avancement)
{
    // The target stops one short of the total: with `tempsTotal` at 100 and a saved advance of
    // 100, `but` is 99 and the last unit is left to the builders.
    const int but = std::min(avancement, chantier.tempsTotal - 1);
    // Each pass asks for the smaller of the time still missing and the front debt: 40 missing
    // against a debt of 30 calls `construire(30)`. The list is tested because `front()` is
    // undefined on an empty one. Each call must advance the site or shorten its debts, or the loop
    // would not end.
    while (chantier.tempsConstruction < but && !chantier.coutRessource.empty()) {
        chantier.construire(std::min(but - chantier.tempsConstruction, chantier.coutRessource.front().quantite));
    }
}

/// One overload for each record code.
class Restaurateur {
public:
    Restaurateur(Monde& monde, const releves::Entite& entite, const fiches::Fiche& fiche);

    Perso* operator()(const releves::Villageois& releve) const;
    Perso* operator()(const releves::Bete& releve) const;
    Perso* operator()(const releves::Chantier& releve) const;
    Perso* operator()(const releves::Transition& releve) const;
    Perso* operator()(const releves::Baraquement& releve) const;
    Perso* operator()(const releves::Donjon& releve) const;
    Perso* operator()(const releves::Golem& releve) const;
    Perso* operator()(const releves::Sanctuaire& releve) const;
    Perso* operator()(const releves::Logis& releve) const;
    Perso* operator()(const releves::Sentinelle& releve) const;
    Perso* operator()(const releves::Soigneur& releve) const;
    Perso* operator()(const releves::Monstre& releve) const;
    Perso* operator()(const releves::Butin& releve) const;
    Perso* operator()(const releves::Missile& releve) const;
    Perso* operator()(const releves::MissileGuide& releve) const;
    /// A record made only of the shared groups.
    template <class R>
    Perso* operator()(const R& releve) const;

private:
    // Makes the entity if the sheet still has `type`, then puts `champs` back in argument order,
    // which is why callers pass the life last. Null if the type differs, if the entity is not a
    // `T`, or if it ends up destroyed.
    template <class T>
    T* creer(fiches::Type type, Naissance naissance, const auto&... champs) const;
    // Shared by both missile records, which differ in the class `T` to make. It does not go
    // through `creer`, as the projectile is built first and then handed to `_persos`.
    template <class T>
    T* relancer(const releves::Missile& releve) const;

    // The world, its registry and the sheet are borrowed, so they must outlive this object; only
    // the position is copied.
    Monde& _monde;
    Persos& _persos;
    const fiches::Fiche& _fiche;
    platform::Vec2 _position;
};

Restaurateur::Restaurateur(Monde& monde, const releves::Entite& entite, const Fiche& fiche)
    : _monde(monde), _persos(monde.persos()), _fiche(fiche), _position(entite.position)
{
}

template <class T>
T* Restaurateur::creer(Type type, Naissance naissance, const auto&... champs) const
{
    // `naissance` comes by value, so callers name only the side and the flags, and the position is
    // filled in here for all of them.
    naissance.position = _position;
    Perso* perso = _fiche.type == type ? _persos.creer_perso(_fiche, naissance) : nullptr;
    T* cree = perso ? perso->comme<T>() : nullptr;
    if (!cree) {
        return nullptr;
    }
    (rendre(*cree, champs), ...);
    // Tested after the groups are back, because loading them can destroy the entity.
    return cree->detruit() ? nullptr : cree;
}

template <class T>
T* Restaurateur::relancer(const releves::Missile& releve) const
{
    if (_fiche.type != Type::missile) {
        return nullptr;
    }
    const auto projectile = _monde.creer<T>(_monde);
    // The side is set before the projectile is handed to `_persos`. The flight values follow the
    // hand-over, so that the saved ones are those that stand.
    projectile->equipe = releve.equipe;
    _persos.creer_perso2(projectile, _fiche, {.position = _position});
    projectile->rotation = releve.rotation;
    projectile->dx = releve.pas.x;
    projectile->dy = releve.pas.y;
    projectile->l = releve.distanceVisee;
    projectile->attaque = releve.attaque;
    projectile->transperce = releve.transperce;
    projectile->animFin = _monde.donnees().trouver(releve.animFin);
    // Takes the steps still to run, not those of the whole flight, and comes after the step, the
    // rotation and the distance have been set.
    projectile->init_deplacement(releve.pasRestants);
    // The rotation was written straight into its field, so listeners are told of it here. A
    // projectile without an orientation sends nothing.
    if (projectile->orientation) {
        projectile->signaler(PersosEvent::ROTATION);
    }
    // The local handle ends here, so the plain pointer relies on `_persos` keeping the projectile
    // alive.
    return projectile.get();
}

/// False for any field: what `Groupes` asserts of one that no shared group holds, so that the build names the fix.
template <class Champ>
constexpr bool champ_sans_restaurateur = false;

/// Gathers the shared groups of a record, which are all that it holds.
struct Groupes {
    // These point into the record that was walked, so they are valid only as long as it is;
    // `copie` must outlive its `Groupes`. Null means that the record lacks the group.
    const releves::Vie* vie = nullptr;
    const releves::Marche* marche = nullptr;
    const releves::Stock* stock = nullptr;
    const releves::Poste* poste = nullptr;
    const int nbVilles = 0;

    // Notes the fields from left to right, the type of each one choosing its slot. A second group
    // of the same type would replace the first.
    void operator()(const auto&... groupes) { (noter(groupes), ...); }
    // Accepts each condition without testing it: this walk gathers groups and validates nothing.
    void exiger(bool /*condition*/) const {}

    void noter(const releves::Vie& groupe) { vie = &groupe; }
    void noter(const releves::Marche& groupe) { marche = &groupe; }
    void noter(const releves::Stock& groupe) { stock = &groupe; }
    void noter(const releves::Poste& groupe) { poste = &groupe; }

    /// Reached only by a record that has no restorer of its own although it has a field that no group holds.
    template <class Champ>
    void noter(const Champ& /*champ*/)
    {
        // The condition depends on `Champ`, so it fails only when this overload is really
        // instantiated. A plain `false` could stop the build even with no such record.
        static_assert(champ_sans_restaurateur<Champ>,
                      "this record has a field of its own: write its restorer, an operator() of Restaurateur in "
                      "jeuModele/sauvegarde/Restaurateur.cpp");
    }
};

// Made by its record's type and side, it takes its groups back in the record's order, its life last.
template <class R>
Perso* Restaurateur::operator()(const R& releve) const
{
    R copie = releve; // Its walk serves the reader too, which writes.
    Groupes groupes;
    copie.champs(groupes);
    // The side and the `ia` flag are needed at creation, so they are read from the groups
    // beforehand. A record without those groups keeps the defaults of `Naissance`.
    Naissance naissance{.position = _position};
    if (groupes.vie) {
        naissance.equipe = groupes.vie->equipe;
    }
    if (groupes.marche) {
        naissance.ia = groupes.marche->ia;
    }
    Perso* perso = _fiche.type == R::TYPE ? _persos.creer_perso(_fiche, naissance) : nullptr;
    // The casts below are dereferenced untested, so a record's `Classe` must suit each group that
    // it holds: one with a `Poste` needs a `Serviteur`.
    if (!perso || !perso->est<typename R::Classe>()) {
        return nullptr;
    }
    if (groupes.marche) {
        rendre(*perso->comme<Mobile>(), *groupes.marche);
    }
    if (groupes.stock) {
        rendre(*perso->producteur(), *groupes.stock);
    }
    if (groupes.poste) {
        rendre(*perso->comme<Serviteur>(), *groupes.poste);
    }
    if (groupes.vie) {
        rendre(*perso->comme<Vivant>(), *groupes.vie);
    }
    return perso->detruit() ? nullptr : perso;
}

// The rest of a townsperson comes back once it has its house.
Perso* Restaurateur::operator()(const releves::Villageois& releve) const
{
    // No group is passed, so `creer` puts nothing back yet; `finir_villageois` does so later.
    return creer<Artisan>(Type::playable, {.equipe = releve.vie.equipe, .ia = releve.marche.ia});
}

Perso* Restaurateur::operator()(const releves::Bete& releve) const
{
    auto* animal = creer<Animal>(Type::animal, {.equipe = releve.vie.equipe}, releve.marche, releve.vie);
    if (animal) {
        // Added after the life is back, and only to an animal that is still there.
        animal->ajouter_bonus(releve.bonus);
    }
    return animal;
}

Perso* Restaurateur::operator()(const releves::Chantier& releve) const
{
    const Fiche* creation = _monde.donnees().trouver(releve.creation);
    // The sheet of what is being built must still exist and still be a building. `Transition`
    // makes the opposite test.
    if (!creation || !fiches::est_batiment(creation->type)) {
        return nullptr;
    }
    // Half a millisecond, which the site cuts off again, keeps a rounding error from taking a whole one.
    const double duree = releve.duree + 0.5 / Minuteur::SECONDE;
    Perso& perso = _persos.creations().creer_perso_temporaire(
        {_fiche, *creation, duree, releve.bonus, _position, releve.vie.equipe, releve.anim});
    // The cast is not tested: it relies on a building in `creation` giving a `Fondations`.
    Fondations& chantier = *perso.comme<Fondations>();
    // The work is replayed before the life is loaded, so that a positive saved score has the last
    // word over anything building changed.
    rebatir(chantier, releve.avancement);
    rendre(chantier, releve.vie);
    return &chantier;
}

Perso* Restaurateur::operator()(const releves::Transition& releve) const
{
    const Fiche* creation = _monde.donnees().trouver(releve.creation);
    if (!creation || fiches::est_batiment(creation->type)) {
        return nullptr;
    }
    // The side is a field of the record itself here, and no group is put back afterwards.
    return &_persos.creations().creer_perso_temporaire(
        {_fiche, *creation, static_cast<double>(releve.secondes), releve.bonus, _position, releve.equipe, releve.anim});
}

Perso* Restaurateur::operator()(const releves::Baraquement& releve) const
{
    auto* caserne = creer<BatimentCaserne>(Type::barrack, {.equipe = releve.vie.equipe}, releve.stock, releve.vie);
    if (!caserne) {
        return nullptr;
    }
    for (const std::string& id : releve.garnison) {
        // A recruit whose sheet is gone or is no longer a monster is skipped, and the others still
        // enter. Repeated ids count: the same id twice puts in two recruits.
        if (const Fiche* recrue = _monde.donnees().trouver(id); recrue && recrue->type == Type::monster) {
            _persos.effectifs().mettre_en_garnison(*caserne, *recrue);
        }
    }
    return caserne;
}

Perso* Restaurateur::operator()(const releves::Donjon& releve) const
{
    auto* donjon = creer<BatimentDonjon>(Type::dungeon, {.equipe = releve.vie.equipe}, releve.vie);
    if (donjon) {
        donjon->nbMonstresParVagues = releve.tailleGroupe;
    }
    return donjon;
}

Perso* Restaurateur::operator()(const releves::Golem& releve) const
{
    // `ia` is fixed to true here, where soldiers and monsters take it from their record.
    auto* golem = creer<BatimentMobile>(Type::buildingMonster, {.equipe = releve.vie.equipe, .ia = true}, releve.marche,
                                        releve.vie);
    if (golem) {
        golem->ordre = releve.ordre.valeur;
        golem->revenirPositionOrigine = releve.revenir;
    }
    return golem;
}

Perso* Restaurateur::operator()(const releves::Sanctuaire& releve) const
{
    auto* sanctuaire = creer<BatimentResurrection>(Type::resurrectTower, {.equipe = releve.vie.equipe}, releve.vie);
    if (sanctuaire) {
        sanctuaire->resurrection = releve.resurrections;
    }
    return sanctuaire;
}

Perso* Restaurateur::operator()(const releves::Logis& releve) const
{
    // The owner is not set here: its rank can be resolved only when the whole list of entities
    // exists, which `relier` waits for.
    return creer<Maison>(Type::house, {.equipe = releve.vie.equipe}, releve.vie);
}

Perso* Restaurateur::operator()(const releves::Sentinelle& releve) const
{
    // Sentinels and `Monstre` records share the type `monster`; the `soldat` and `agresseur` flags
    // tell their births apart.
    return creer<Soldat>(Type::monster, {.equipe = releve.vie.equipe, .ia = releve.marche.ia, .soldat = true},
                         releve.marche, releve.poste, releve.vie);
}

Perso* Restaurateur::operator()(const releves::Soigneur& releve) const
{
    // Goes through the sentinel's operator with the same three groups. If the result is no longer
    // a `Guerisseur`, it is still returned as a soldier and the saved healing is dropped.
    Perso* soldat = (*this)(releves::Sentinelle{releve.vie, releve.marche, releve.poste});
    if (auto* guerisseur = soldat ? soldat->comme<Guerisseur>() : nullptr) {
        guerisseur->scoreGuerison = releve.soins;
    }
    return soldat;
}

Perso* Restaurateur::operator()(const releves::Monstre& releve) const
{
    return creer<Combattant>(Type::monster, {.equipe = releve.vie.equipe, .ia = releve.marche.ia, .agresseur = true},
                             releve.marche, releve.vie);
}

Perso* Restaurateur::operator()(const releves::Butin& releve) const
{
    // Loot may have either of two types, which `creer`, comparing with a single one, cannot
    // express.
    if (_fiche.type != Type::item && _fiche.type != Type::ressource) {
        return nullptr;
    }
    return &_persos.creations().creer_tresor({&_fiche, to_int(_position.x), to_int(_position.y), releve.quantite});
}

Perso* Restaurateur::operator()(const releves::Missile& releve) const
{
    return relancer<Projectile>(releve);
}

Perso* Restaurateur::operator()(const releves::MissileGuide& releve) const
{
    // The nested `missile` holds the part common to both kinds; only the turning speed is added
    // here.
    auto* projectile = relancer<ProjectileAutoguide>(releve.missile);
    if (projectile) {
        projectile->vitesseRotationBase = releve.vitesseRotation;
    }
    return projectile;
}

} // namespace

Perso* restaurer(Monde& monde, const releves::Entite& entite, const Fiche& fiche)
{
    // `std::visit` needs an operator for each alternative of `corps`. A new record with a field of
    // its own therefore fails to build until it gets its overload.
    return std::visit(Restaurateur(monde, entite, fiche), entite.corps);
}

} // namespace tarvel::jeuModele
