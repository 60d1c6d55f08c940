/*
 * Derives from the records, in the constructor, the lists that decisions look things up in. The
 * classer methods file records under a key, often as a producer with the number of its production
 * entry, which pour_chaque_produit supplies. Order matters: trades are removed once all sources
 * are known, and epochs are opened from 0 upwards so that a list's index is its epoch. The lists
 * hold pointers, so the records must outlive them.
 */
#include "tarvel/jeuModele/ia/Catalogues.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/perso/Vivant.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

using fiches::Production;
using fiches::Quantites;
using Fiches = Catalogues::Fiches;

/// Calls `visiter(no, record)` for each known record that an entry of the production list names under `gain`.
template <typename Visiteur>
void pour_chaque_produit(const Donnees& donnees, const Fiche& producteur, Quantites Production::*gain, Visiteur visiter)
{
    // The number also moves on for entries that yield nothing known, so it stays the index in the
    // producer's list. An entry yielding two known records is visited twice under one number.
    int no = 0;
    for (const Production& entree : producteur.produce) {
        for (const auto& [id, quantite] : entree.*gain) {
            if (const Fiche* produit = donnees.trouver(id)) {
                visiter(no, *produit);
            }
        }
        ++no;
    }
}

Fiches connues_a(const Donnees& donnees, const std::vector<std::string>& ids, int epoque)
{
    Fiches connues;
    for (const std::string& id : ids) {
        const Fiche* fiche = donnees.trouver(id);
        if (fiche && fiche->age <= epoque) {
            connues.push_back(fiche);
        }
    }
    return connues;
}

void ajouter_une_fois(Fiches& liste, const Fiche& fiche)
{
    if (std::ranges::find(liste, &fiche) == liste.end()) {
        liste.push_back(&fiche);
    }
}

/// An entry paid in an unlimited resource, which is money.
bool est_commerce(const Donnees& donnees, const Source& source)
{
    const auto& entrees = source.producteur->produce;
    // A source filed by classer_depouille counts entries in the list of the remains, so its number
    // can lie beyond the producer's own list: with an empty list, number 0 gives false here.
    if (source.no >= std::ssize(entrees)) {
        return false;
    }
    return std::ranges::any_of(entrees[source.no].costRessource, [&](const auto& cout) {
        const Fiche* ressource = donnees.trouver(cout.first);
        return ressource && ressource->infinity;
    });
}

/// How many of the weapon's costs the record can meet: each makes it likelier to be drawn as ammunition.
int couts_couverts(const Fiche& munition, const Fiche& arme)
{
    if (!arme.attackCost) {
        return 0;
    }
    // An edible that meets the item cost and restores one of the characteristics that the weapon
    // spends scores 1 + 1 = 2; other categories score 1 at best.
    int couverts = fiches::contient(arme.attackCost->costItem, munition.category) ? 1 : 0;
    if (munition.category == Catalogues::CATEGORIE_COMESTIBLE && munition.use) {
        for (const auto& [carac, points] : arme.attackCost->costPrimaryCharacteristic) {
            couverts += fiches::contient(munition.use->gainPrimaryCharacteristic, carac) ? 1 : 0;
        }
    }
    return couverts;
}

} // namespace

Catalogues::Catalogues(const Donnees& donnees)
{
    classer_remedes(donnees);
    for (const Fiche* fiche : donnees.toutes) {
        classer_producteur(donnees, *fiche);
        classer_depouille(donnees, *fiche);
        classer_atelier(donnees, *fiche);
    }
    // This has to wait for the loop above, since it goes by the final number of sources of a
    // resource.
    ecarter_commerces(donnees);
    for (int epoque = 0; epoque < std::ssize(donnees.epoques); ++epoque) {
        classer_epoque(donnees, epoque);
        // Reads the weapons that classer_epoque has just filed for this epoch, hence the order.
        classer_munitions(donnees, epoque);
    }
    for (const Fiche* carac : donnees.caracteristiquesPrimaires) {
        if (carac->id != Vivant::CARAC_VIE) {
            caracteristiquesPrimaires.push_back(carac->id);
        }
    }
}

bool Catalogues::exige_matieres(std::string_view ressource) const
{
    // A resource that nothing yields counts as needing no material, which ends the climb in
    // Approvisionnement::remonter_matieres.
    const auto obligatoire = matieresPremieresObligatoires.find(ressource);
    return obligatoire != matieresPremieresObligatoires.end() && obligatoire->second;
}

void Catalogues::classer_remedes(const Donnees& donnees)
{
    for (const Fiche* ressource : donnees.ressources) {
        for (const auto& [carac, points] : ressource->gain) {
            ressourcesCarac.ajouter(carac, {ressource, points});
        }
    }
    for (const Fiche* terrain : donnees.ressourcesTerrain) {
        pour_chaque_produit(donnees, *terrain, &Production::gainRessource, [&](int no, const Fiche& ressource) {
            for (const auto& [carac, points] : ressource.gain) {
                ressourcesTerrainCarac.ajouter(carac, {terrain, no});
            }
        });
    }
    for (const Fiche* objet : donnees.objets) {
        // An item that costs a characteristic when used is left out, so restoring one gauge does
        // not lower another.
        if (objet->use && objet->use->costPrimaryCharacteristic.empty()) {
            for (const auto& [carac, formule] : objet->use->gainPrimaryCharacteristic) {
                objetsCarac.ajouter(carac, objet);
            }
        }
    }
}

void Catalogues::classer_producteur(const Donnees& donnees, const Fiche& producteur)
{
    pour_chaque_produit(donnees, producteur, &Production::gainRessource, [&](int no, const Fiche& ressource) {
        persoRessource.ajouter(ressource.id, {&producteur, no});
        noter_matieres(donnees, ressource.id, producteur.produce[no]);
    });
}

void Catalogues::noter_matieres(const Donnees& donnees, const std::string& ressource, const Production& entree)
{
    if (entree.costRessource.empty()) {
        // One entry without a resource cost settles the matter: this assignment overwrites, while
        // try_emplace below leaves an existing value alone. Entries that are paid, free and paid
        // give true, false, false.
        matieresPremieresObligatoires[ressource] = false;
        return;
    }
    matieresPremieresObligatoires.try_emplace(ressource, true);
    for (const auto& [id, quantite] : entree.costRessource) {
        const Fiche* matiere = donnees.trouver(id);
        if (matiere && !matiere->disableRawMaterial) {
            matieresPremieres.ajouter(ressource, matiere);
        }
    }
}

// What can be bred counts as a source of whatever its remains yield: that is how townsfolk come to hunt.
void Catalogues::classer_depouille(const Donnees& donnees, const Fiche& producteur)
{
    if (!producteur.build || !producteur.death || !producteur.death->build) {
        return;
    }
    if (const Fiche* depouille = donnees.trouver(producteur.death->build->name)) {
        pour_chaque_produit(donnees, *depouille, &Production::gainRessource, [&](int no, const Fiche& ressource) {
            // The source names the living producer, but the number is that of an entry of its
            // remains.
            persoRessource.ajouter(ressource.id, {&producteur, no});
        });
    }
}

// Townsfolk buy a resource only when that is the one way to get it.
void Catalogues::ecarter_commerces(const Donnees& donnees)
{
    for (auto& [ressource, sources] : persoRessource.parCle) {
        // A lone source is kept even if it is a trade; beside one that costs no money, the trade
        // goes.
        if (sources.size() > 1) {
            std::erase_if(sources, [&](const Source& source) { return est_commerce(donnees, source); });
        }
    }
}

void Catalogues::classer_atelier(const Donnees& donnees, const Fiche& atelier)
{
    if (atelier.type == fiches::Type::workshop) {
        pour_chaque_produit(donnees, atelier, &Production::gainItem, [&](int no, const Fiche& objet) {
            objetsAteliers.ajouter(objet.id, {&atelier, no});
        });
    } else if (atelier.type == fiches::Type::barrack) {
        pour_chaque_produit(donnees, atelier, &Production::createCharacter, [&](int no, const Fiche& soldat) {
            soldatsAteliers.ajouter(soldat.id, {&atelier, no});
        });
    }
}

void Catalogues::classer_epoque(const Donnees& donnees, int epoque)
{
    maisonsEpoques.ouvrir_epoque() = connues_a(donnees, donnees.maisons, epoque);
    toursDefenseEpoques.ouvrir_epoque() = connues_a(donnees, donnees.toursDefense, epoque);
    soldatsEpoques.ouvrir_epoque() = connues_a(donnees, donnees.soldats, epoque);
    batimentsResurrectionEpoques.ouvrir_epoque() = connues_a(donnees, donnees.batimentsResurrection, epoque);
    // These lists are opened empty and must exist before the loop: classer_objet writes to
    // valeurs[epoque] without checking.
    objetsArmesDistanceEpoques.ouvrir_epoque();
    objetsArmesContactEpoques.ouvrir_epoque();
    objetsEpoques.ouvrir_epoque();
    objetsCategories.ouvrir_epoque();
    auto& consommables = consommablesEpoques.ouvrir_epoque();

    for (const Fiche* fiche : donnees.toutes) {
        if (fiche->age > epoque) {
            continue;
        }
        pour_chaque_produit(donnees, *fiche, &Production::gainItem, [&](int no, const Fiche& objet) {
            // An entry tied to an epoch is noticed only from the next one on.
            const int epoqueEntree = fiche->produce[no].age;
            // An entry of age 2 is passed over at epoch 2 and taken from epoch 3 on; age 0 ties it
            // to no epoch.
            if (epoqueEntree == 0 || epoqueEntree < epoque) {
                classer_objet(objet, epoque);
            }
        });
        if (fiche->use) {
            for (const auto& [carac, formule] : fiche->use->gainPrimaryCharacteristic) {
                consommables.ajouter(carac, fiche);
            }
        }
    }
}

// Several producers can make one item, so it may come here repeatedly for an epoch, and
// ajouter_une_fois keeps it single. objetsEpoques gathers older items as well, while the lists
// after it take those of the epoch itself.
void Catalogues::classer_objet(const Fiche& objet, int epoque)
{
    const bool arme = objet.category == CATEGORIE_ARME;
    if (objet.age <= epoque && !arme && objet.use) {
        ajouter_une_fois(objetsEpoques.valeurs[epoque], objet);
    }
    if (objet.age != epoque) {
        return;
    }
    if (arme) {
        // A range of exactly 100 makes a ranged weapon, 99 a contact one.
        auto& armes = objet.range >= PORTEE_ARME_DISTANCE ? objetsArmesDistanceEpoques : objetsArmesContactEpoques;
        ajouter_une_fois(armes.valeurs[epoque], objet);
    } else if (std::ranges::find(categoriesPriorites, objet.category) != categoriesPriorites.end()) {
        ajouter_une_fois(objetsCategories.valeurs[epoque].parCle[objet.category], objet);
    }
}

// Weapons of earlier epochs stay in use, so they keep their ammunition.
void Catalogues::classer_munitions(const Donnees& donnees, int epoque)
{
    auto& munitions = munitionsEpoques.ouvrir_epoque();
    for (const Fiche* munition : donnees.toutes) {
        if (munition->age > epoque) {
            continue;
        }
        // The epochs opened so far are 0 to this one, so no later weapon is met here.
        for (const Fiches& armes : objetsArmesDistanceEpoques.valeurs) {
            for (const Fiche* arme : armes) {
                // A record is listed as often as it covers costs: with scores of 2 and 1, the
                // first holds two of the weapon's three entries.
                for (int reste = couts_couverts(*munition, *arme); reste > 0; --reste) {
                    munitions.ajouter(arme->id, munition);
                }
            }
        }
    }
}

} // namespace tarvel::jeuModele
