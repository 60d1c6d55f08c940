/*
 * Turns the requests heard on the registry into entities, with one handler for beings and
 * buildings, one for projectiles and one for loot. A thing whose record has a prebuild first
 * appears as a site or placeholder; a request coming from such a stage goes through the same entry
 * point again, but is then granted directly. When a site yields its own building, the home, the
 * work and the life of the site are handed over to it. Soldiers are checked against the town's cap
 * before they are made. Entities allocated here by Monde still have to go through creer_perso2,
 * which gives them their record and position.
 */
#include "tarvel/jeuModele/registre/Creations.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/ProjectileRetour.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/registre/Emplacements.h"
#include "tarvel/jeuModele/ville/Ville.h"

namespace tarvel::jeuModele {

using fiches::Type;

namespace {

/// What grows or grazes is put just in front of its maker's feet, and what is built just behind.
constexpr int DEVANT = 4;
constexpr int DERRIERE = -4;

Vec2 place_demandee(const CreationPersoEvent& demande)
{
    return {static_cast<double>(demande.x), static_cast<double>(demande.y)};
}

template <class T>
T* comme(Perso* perso)
{
    return perso ? perso->comme<T>() : nullptr;
}

// The result is a multiplier, so 1 is the neutral value for a builder who is no Aventurier or
// lacks the skill that the construction names.
double bonus_du_batisseur(Perso& batisseur, const fiches::Build& construction)
{
    const auto* aventurier = batisseur.comme<Aventurier>();
    const Competence* competence = aventurier ? aventurier->competences.trouver(construction.bonusSkill) : nullptr;
    return competence ? competence->coefBonus() : 1;
}

// One kind at most receives the bonus, tried in this order: an entity with a Producteur gets it
// there, whatever else it may be. Kinds outside the chain ignore it.
void donner_bonus(Perso& perso, double bonus)
{
    if (Producteur* producteur = perso.producteur()) {
        producteur->ajouter_bonus(bonus);
    } else if (auto* animal = perso.comme<Animal>()) {
        animal->ajouter_bonus(bonus);
    } else if (auto* guerisseur = perso.comme<Guerisseur>()) {
        guerisseur->ajouter_bonus(bonus);
    }
}

} // namespace

// Runs twice for a house built in stages: on the site when work begins, then on the finished
// house, which replaces the site as the home. Only the second call can write the owner, as a site
// is not a Maison.
void attribuer_maison(Artisan& artisan, Vivant& demeure)
{
    const auto* chantier = demeure.comme<Fondations>();
    // The site's own record describes the stage, so the age is taken from the house it will
    // become.
    artisan.maisonEpoque = (chantier ? chantier->creation : demeure.fiche)->age;
    if (auto* maison = demeure.comme<Maison>()) {
        maison->proprietaire = artisan.id;
    }
    // The second call finds this already set and does not set it again.
    if (!artisan.possedeMaison()) {
        artisan.definir_possedeMaison(true);
    }
    artisan.definir_maison(&demeure);
}

Creations::Creations(Monde& monde, Persos& persos) : _monde(monde), _persos(persos)
{
    persos.on(CreationPersoEvent::CREER, *this, &Creations::perso_creer_perso);
    persos.on(ProjectileEvent::CREER, *this, &Creations::perso_creer_projectile);
    persos.on(TresorEvent::CREER, *this, &Creations::creer_tresor);
}

Perso* Creations::perso_creer_perso(const CreationPersoEvent& demande)
{
    const auto& construction = demande.creation->build;
    // Excluding the two stage kinds is what ends the process: a site asking for its finished
    // building would otherwise start another site. A request without a requester is also granted
    // directly, since a stage needs a builder.
    const bool parEtapes = construction && construction->prebuild && demande.demandeur &&
                           !demande.demandeur->est(Classe::Fondations | Classe::Intermediaire);
    return parEtapes ? commencer_construction(demande) : creer_directement(demande);
}

Perso* Creations::commencer_construction(const CreationPersoEvent& demande)
{
    const Fiche& creation = *demande.creation;
    const fiches::Prebuild& prealable = *creation.build->prebuild;
    // Looked up before anything else happens, so an unknown stage record ends the request with no
    // entity made and nothing paid.
    const Fiche* etape = _monde.donnees().trouver(prealable.id);
    if (!etape) {
        return nullptr;
    }
    Perso& batisseur = *demande.demandeur;
    const auto place = choisir_place(demande);
    if (!place) {
        if (auto* aventurier = batisseur.comme<Aventurier>()) {
            aventurier->parler(_monde.donnees().texte("noSpace"));
        }
        return nullptr;
    }

    // The builder's skill is read now and stored in the stage, so the bonus is the one held when
    // the work began.
    Perso& ebauche = creer_perso_temporaire({.etape = *etape,
                                             .creation = creation,
                                             .temps = prealable.time,
                                             .bonus = bonus_du_batisseur(batisseur, *creation.build),
                                             .position = *place,
                                             .equipe = demande.equipe,
                                             .anim = prealable.anim,
                                             .createur = &batisseur});
    if (auto* artisan = batisseur.comme<Artisan>()) {
        if (auto* chantier = ebauche.comme<Fondations>()) {
            // Only a site gives its builder work. A placeholder waits out its time alone, and its
            // maker just pays.
            artisan->aller_travailler(*chantier);
            if (creation.type == Type::house) {
                attribuer_maison(*artisan, *chantier);
            }
        }
        // Paid last, once the stage exists: the earlier returns cost the builder nothing.
        artisan->payer_cout_creation_perso(creation);
    }
    return &ebauche;
}

std::optional<Vec2> Creations::choisir_place(const CreationPersoEvent& demande) const
{
    const Fiche& creation = *demande.creation;
    // With a search, the place is sought around the requester, who must exist. Without one, the
    // requested point is taken as it is or refused, with no attempt nearby.
    if (demande.rechercheEmplacement) {
        const bool naturel = creation.type == Type::landRessource || creation.type == Type::animal;
        return trouver_position_libre_construction(*demande.demandeur, creation.width, creation.height,
                                                   naturel ? DEVANT : DERRIERE);
    }
    if (position_libre_contruction(_monde, creation.width, creation.height, demande.x, demande.y)) {
        return place_demandee(demande);
    }
    return std::nullopt;
}

Perso& Creations::creer_perso_temporaire(const Ebauche& ebauche)
{
    std::shared_ptr<Perso> perso;
    // The type of the finished thing decides, not that of the stage. Only a site is told who its
    // maker is, which achever_chantier needs later.
    if (fiches::est_batiment(ebauche.creation.type)) {
        perso = _monde.creer<Fondations>(_monde, ebauche.temps, ebauche.creation, ebauche.bonus, ebauche.equipe,
                                         ebauche.anim, ebauche.createur);
    } else {
        perso = _monde.creer<Intermediaire>(_monde, ebauche.temps, ebauche.creation, ebauche.bonus, ebauche.equipe,
                                            ebauche.anim);
    }
    _persos.creer_perso2(perso, ebauche.etape, {.position = ebauche.position});
    if (perso->est(Classe::Fondations)) {
        perso->signaler(PersosEvent::ACTUALISER_VIE); // Unlike anything else, it is not born with a full life.
    }
    return *perso;
}

Perso* Creations::creer_directement(const CreationPersoEvent& demande)
{
    const Fiche& creation = *demande.creation;
    // Animals lose the requester's team. A monster counts as a soldier only with a team of 0 or
    // more, so one with team -1 escapes the cap.
    Naissance naissance{.position = place_demandee(demande),
                        .equipe = creation.type == Type::animal ? SANS_EQUIPE : demande.equipe,
                        .ia = true,
                        .soldat = creation.type == Type::monster && demande.equipe >= 0,
                        .anim = demande.anim};
    if (const auto* animal = comme<Animal>(demande.demandeur)) {
        // Young are put in a free place near the parent; if there is none, the requested point is
        // used all the same, so lack of room does not prevent a birth.
        naissance.position = trouver_position_libre_construction(*animal, creation.width, creation.height, DEVANT)
                                 .value_or(naissance.position);
    }
    // Null here means that the recruit was kept back or lost, not that its creation failed.
    if (naissance.soldat && retenir_soldat(demande)) {
        return nullptr;
    }

    Perso* perso = _persos.creer_perso(creation, naissance);
    if (!perso) {
        return nullptr;
    }
    donner_bonus(*perso, demande.bonusCreation);
    // Records are compared by address. Only the building that the site was raised for completes
    // it; anything else that a site asks for is created without this handover.
    if (auto* chantier = comme<Fondations>(demande.demandeur); chantier && chantier->creation == &creation) {
        achever_chantier(*chantier, *perso);
    }
    return perso;
}

/// True when the town is at its cap: the recruit then waits in the barracks that it comes from or, without one, is
/// lost.
bool Creations::retenir_soldat(const CreationPersoEvent& demande)
{
    const Ville* ville = _persos.ville_de(demande.equipe);
    // With a cap of 10, the tenth soldier passes (9 < 10) and the eleventh is held back (10 < 10
    // is false). A request with no requester, or for a team without a town, is not limited.
    if (!demande.demandeur || !ville || ville->nbSoldats < ville->nbSoldatsMax) {
        return false;
    }
    // The barracks is not named in the request: it is the place where the recruiter is working at
    // that moment.
    const auto* recruteur = demande.demandeur->comme<Artisan>();
    auto* caserne = recruteur ? comme<BatimentCaserne>(recruteur->cibleTravail.get()) : nullptr;
    if (caserne && !caserne->detruit()) {
        _persos.effectifs().mettre_en_garnison(*caserne, *demande.creation);
    }
    return true;
}

void Creations::liberer_soldat(const Perso& caserne, const Fiche& recrue)
{
    // No requester is given, and this is what lets the recruit past the cap in retenir_soldat. The
    // caller therefore has to make sure that there is room.
    creer_directement(
        {.creation = &recrue, .x = to_int(caserne.x()), .y = to_int(caserne.y()), .equipe = caserne.equipe});
}

void Creations::achever_chantier(Fondations& chantier, Perso& ouvrage)
{
    // A maker destroyed in the meantime counts as none: the building is then finished without
    // anyone being sent to work or housed.
    auto* createur = comme<Artisan>(chantier.createur.get());
    if (createur && createur->detruit()) {
        createur = nullptr;
    }
    Vivant& batiment = *ouvrage.comme<Vivant>();

    // A workshop with a title offers a choice of work, so its builder is not sent in directly. The
    // choice opens only if the player's hero is still working on this very site.
    if (batiment.est(Classe::Atelier) && !batiment.fiche->title.empty()) {
        if (_persos.joueur->cibleTravail.get() == &chantier) {
            _persos.emit(PersosEvent::CHOISIR_FABRICATION, {&batiment});
        }
    } else if (batiment.est(Classe::Atelier) && createur) {
        createur->aller_travailler(batiment);
    } else if (batiment.est(Classe::Maison) && createur) {
        attribuer_maison(*createur, batiment);
    }

    // The building plan is cleared only if it was for this record, so that a different one decided
    // on since then is kept.
    if (createur && createur->iaConstruireBatiment == batiment.fiche) {
        createur->iaConstruireBatiment = nullptr;
    }
    // The building takes over the life reached by its site, so it does not start afresh with the
    // life it was created with.
    batiment.charger_vie(chantier.vie->score());
}

void Creations::perso_creer_projectile(const ProjectileEvent& tir)
{
    // Stands in for a missing special, so that the code below can read the fields without testing
    // for null.
    static const fiches::Special ORDINAIRE;
    const fiches::Special& special = tir.special ? *tir.special : ORDINAIRE;

    if (special.selfGuided != 0) {
        const auto projectile = _monde.creer<ProjectileAutoguide>(_monde);
        armer(projectile, tir, special);
        // Needs the position given by armer, so it comes after it. A fixed angle replaces aiming
        // altogether, and 0 means that there is none; otherwise the special's angle is added to
        // the direction of the target's middle: 0.5 on a direction of 1.2 gives 1.7.
        const double angle = special.fixedAngle != 0
                                 ? special.fixedAngle
                                 : special.angle + (tir.cible->milieu() - projectile->position()).angle();
        projectile->lancer(*tir.cible, tir.attaque, tir.portee, angle, special.selfGuided, tir.delai);
        return;
    }

    // Guidance was tested first, so a special with both selfGuided and back gives a guided
    // projectile that does not return.
    const std::shared_ptr<Projectile> projectile =
        special.back ? _monde.creer<ProjectileRetour>(_monde, *special.back) : _monde.creer<Projectile>(_monde);
    armer(projectile, tir, special);
    projectile->aller(*tir.cible, tir.attaque, tir.portee, special.angle, tir.delai);
}

// Does what both kinds of shot have in common, and must run before lancer or aller, which set the
// projectile off. The shooter and the projectile's record are dereferenced, so the request must
// supply both.
void Creations::armer(const std::shared_ptr<Projectile>& projectile, const ProjectileEvent& tir,
                      const fiches::Special& special)
{
    projectile->equipe = tir.lanceur->equipe;
    _persos.creer_perso2(projectile, *tir.projectile,
                         {.position = {tir.x, tir.y}, .anim = tir.delai != 0 ? "pop" : "", .decalageY = tir.decalageY});
    projectile->lanceur = share(*tir.lanceur);
    projectile->noAttaque = tir.no;
    projectile->transperce = special.pierce;
    projectile->animFin = _monde.donnees().trouver(special.endingAnim);
    projectile->penalite = special.penality;
}

Perso& Creations::creer_tresor(const TresorEvent& butin)
{
    // Each coordinate goes through the IA's destination check first, so the loot may land
    // elsewhere than the point requested.
    const IA& ia = _monde.ia();
    const auto tresor = _monde.creer<Tresor>(_monde);
    _persos.creer_perso2(
        tresor, *butin.creation,
        {.position = {ia.verifier_destinationX(butin.x), ia.verifier_destinationY(butin.y)}, .anim = "loot"});
    tresor->quantite = butin.quantite;
    return *tresor;
}

} // namespace tarvel::jeuModele
