/*
 * Files each record on arrival in the lists of its kind, then sorts the lists whose positions
 * serve as numbers. `_fiches` owns the records; the id index and most lists hold bare pointers to
 * them, so nothing may be removed from it while they are in use. Until `finaliser` has run,
 * positions in the sorted lists mean nothing.
 */
#include "tarvel/jeuModele/Donnees.h"

#include "tarvel/fiches/Fiche.h"

#include <algorithm>

namespace tarvel::jeuModele {

using fiches::Type;

void Donnees::ajouter_donnee(std::shared_ptr<const Fiche> fiche)
{
    ++nbDonnees;
    // With a repeated id the index moves to the newer record, but its key still views the older
    // one's string. Both therefore have to stay in `_fiches`, and both stay in the lists.
    _donnees[fiche->id] = fiche.get();
    toutes.push_back(fiche.get());
    classer(*fiche);
    if (fiche->constructible()) {
        classer_constructible(*fiche);
    }
    _fiches.push_back(std::move(fiche));
}

void Donnees::finaliser()
{
    for (Fiches* liste : {&caracteristiquesPrimaires, &epoques, &terrains, &peuples}) {
        // Stable, so records with an equal `no` keep their order of arrival.
        std::ranges::stable_sort(*liste, {}, &Fiche::no);
    }
}

const Fiche* Donnees::trouver(std::string_view id) const
{
    const auto place = _donnees.find(id);
    return place != _donnees.end() ? place->second : nullptr;
}

std::string Donnees::texte(std::string_view cle) const
{
    const auto place = traduction.find(cle);
    return place != traduction.end() ? place->second : std::string();
}

void Donnees::classer(const Fiche& fiche)
{
    switch (fiche.type) {
    case Type::item:
        objets.push_back(&fiche);
        break;
    case Type::monster:
        monstres.push_back(&fiche);
        break;
    case Type::skill:
        competences.push_back(&fiche);
        break;
    case Type::ressource:
        ressources.push_back(&fiche);
        break;
    case Type::landRessource:
    case Type::animal:
        ressourcesTerrain.push_back(&fiche);
        break;
    case Type::playable:
        racesJouables.push_back(fiche.id);
        break;
    case Type::primaryCharacteristic:
        caracteristiquesPrimaires.push_back(&fiche);
        break;
    case Type::secondaryCharacteristic:
        caracteristiquesSecondaires.push_back(&fiche);
        break;
    case Type::age:
        epoques.push_back(&fiche);
        break;
    case Type::ground:
        terrains.push_back(&fiche);
        break;
    case Type::faction:
        peuples.push_back(&fiche);
        break;
    // The other kinds are found only by id or through `toutes`.
    default:
        break;
    }
}

void Donnees::classer_constructible(const Fiche& fiche)
{
    switch (fiche.type) {
    case Type::house:
        maisons.push_back(fiche.id);
        break;
    case Type::defenseTower:
    case Type::buildingMonster:
        toursDefense.push_back(fiche.id);
        break;
    case Type::resurrectTower:
        batimentsResurrection.push_back(fiche.id);
        break;
    case Type::barrack:
        noter_recrues(fiche);
        break;
    default:
        break;
    }
}

void Donnees::noter_recrues(const Fiche& caserne)
{
    for (const auto& production : caserne.produce) {
        for (const auto& [recrue, nombre] : production.createCharacter) {
            // Keeps the order of first appearance: barracks producing A and B, then B and C, give
            // A, B, C.
            if (std::ranges::find(soldats, recrue) == soldats.end()) {
                soldats.push_back(recrue);
            }
        }
    }
}

} // namespace tarvel::jeuModele
