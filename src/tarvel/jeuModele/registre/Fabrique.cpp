#include "tarvel/jeuModele/registre/Fabrique.h"

#include "tarvel/fiches/Fiche.h"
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

std::shared_ptr<Perso> construire_monstre(Monde& monde, const Fiche& fiche, const Naissance& naissance)
{
    if (!naissance.agresseur && !fiche.ai.empty()) {
        return fiche.ai == IA_GUERISSEUR ? std::make_shared<Guerisseur>(monde) : nullptr;
    }
    if (naissance.soldat) {
        return std::make_shared<Soldat>(monde);
    }
    if (!fiche.attacks.empty()) {
        return std::make_shared<CombattantAvance>(monde);
    }
    return std::make_shared<Combattant>(monde);
}

std::shared_ptr<Perso> construire(Monde& monde, const Fiche& fiche, const Naissance& naissance)
{
    switch (fiche.type) {
    case Type::monster:
        return construire_monstre(monde, fiche, naissance);
    case Type::playable:
        return std::make_shared<Artisan>(monde);
    case Type::landRessource:
        return std::make_shared<RessourceTerrain>(monde);
    case Type::animal:
        if (fiche.hasProduce) {
            return std::make_shared<RessourceMobile>(monde);
        }
        return std::make_shared<Animal>(monde);
    case Type::defenseTower:
        if (fiche.rotateTower) {
            return std::make_shared<BatimentRotatif>(monde);
        }
        return std::make_shared<BatimentOffensif>(monde);
    case Type::buildingMonster:
        return std::make_shared<BatimentMobile>(monde);
    case Type::resurrectTower:
        return std::make_shared<BatimentResurrection>(monde);
    case Type::barrack:
        return std::make_shared<BatimentCaserne>(monde);
    case Type::workshop:
        return std::make_shared<Atelier>(monde);
    case Type::item:
    case Type::ressource:
        return std::make_shared<Tresor>(monde);
    case Type::house:
        return std::make_shared<Maison>(monde);
    case Type::wall:
        return std::make_shared<Mur>(monde);
    case Type::dungeon:
        return std::make_shared<BatimentDonjon>(monde);
    default:
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Perso> fabriquer(Monde& monde, const Fiche& fiche, const Naissance& naissance)
{
    auto perso = construire(monde, fiche, naissance);
    if (perso && perso->est<Vivant>()) {
        perso->equipe = naissance.equipe;
        if (auto* mobile = perso->comme<Mobile>()) {
            mobile->ia = naissance.ia || fiche.type == Type::animal;
        }
    }
    return perso;
}

} // namespace tarvel::jeuModele
