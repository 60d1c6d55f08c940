/*
 * Chooses an entity's class from its record's type, refined by the record's traits and by how the
 * entity is born, then sets its side and behaviour flag. `fabriquer` is the entry point, and a
 * null from either chooser passes through it to the caller.
 */
#include "tarvel/jeuModele/registre/Fabrique.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/BatimentRotatif.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Mur.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/registre/Naissance.h"

namespace tarvel::jeuModele {

using fiches::Type;

namespace {

constexpr std::string_view IA_GUERISSEUR = "healer";

// The order of the tests sets the priority: a behaviour named in the record comes before soldier
// status, which comes before special attacks. A healer's record therefore gives a healer even when
// a soldier is asked for.
std::shared_ptr<Perso> construire_monstre(Monde& monde, const Fiche& fiche, const Naissance& naissance)
{
    // A wave's monster ignores the record's behaviour and becomes an ordinary or advanced fighter.
    // Outside a wave, a behaviour other than the healer's yields null.
    if (!naissance.agresseur && !fiche.ai.empty()) {
        return fiche.ai == IA_GUERISSEUR ? monde.creer<Guerisseur>(monde) : nullptr;
    }
    if (naissance.soldat) {
        return monde.creer<Soldat>(monde);
    }
    if (!fiche.attacks.empty()) {
        return monde.creer<CombattantAvance>(monde);
    }
    return monde.creer<Combattant>(monde);
}

std::shared_ptr<Perso> construire(Monde& monde, const Fiche& fiche, const Naissance& naissance)
{
    switch (fiche.type) {
    case Type::monster:
        return construire_monstre(monde, fiche, naissance);
    case Type::playable:
        return monde.creer<Artisan>(monde);
    case Type::landRessource:
        return monde.creer<RessourceTerrain>(monde);
    case Type::animal:
        // An animal with produce is a resource that moves, not a plain animal.
        if (fiche.hasProduce) {
            return monde.creer<RessourceMobile>(monde);
        }
        return monde.creer<Animal>(monde);
    case Type::defenseTower:
        if (fiche.rotateTower) {
            return monde.creer<BatimentRotatif>(monde);
        }
        return monde.creer<BatimentOffensif>(monde);
    case Type::buildingMonster:
        return monde.creer<BatimentMobile>(monde);
    case Type::resurrectTower:
        return monde.creer<BatimentResurrection>(monde);
    case Type::barrack:
        return monde.creer<BatimentCaserne>(monde);
    case Type::workshop:
        return monde.creer<Atelier>(monde);
    case Type::item:
    case Type::ressource:
        return monde.creer<Tresor>(monde);
    case Type::house:
        return monde.creer<Maison>(monde);
    case Type::wall:
        return monde.creer<Mur>(monde);
    case Type::dungeon:
        return monde.creer<BatimentDonjon>(monde);
    // Types with no case here give null, so a new type needs its own case before it can be built.
    default:
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Perso> fabriquer(Monde& monde, const Fiche& fiche, const Naissance& naissance)
{
    auto perso = construire(monde, fiche, naissance);
    // An entity that is not a `Vivant`, or a null one, skips this block, and the requested side is
    // not applied to it.
    if (perso && perso->est<Vivant>()) {
        perso->equipe = naissance.equipe;
        if (auto* mobile = perso->comme<Mobile>()) {
            // Animals are driven by the computer even when the birth does not ask for it.
            mobile->ia = naissance.ia || fiche.type == Type::animal;
        }
    }
    return perso;
}

} // namespace tarvel::jeuModele
