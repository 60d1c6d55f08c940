/*
 * Turns a flat set of records into the by-id map and the lists by kind that the rest of the
 * program reads. `classer` moves the records into shared pointers, sorts them by `no`, and hands
 * them one at a time to `ranger`, which files each under its id and in the lists its type calls
 * for. The lists fill in that order, so only skills and items are sorted again afterwards, by
 * name. Map and lists point to the same constant records.
 */
#include "tarvel/commun/TablesDonnees.h"

#include "platform/core/Utf8.h"
#include "tarvel/Plateforme.h"

#include <algorithm>

namespace tarvel::commun {

using fiches::Fiche;
using fiches::FichePtr;
using fiches::Type;

namespace {

using Liste = TablesDonnees::Liste;

// Null for a type without a list here, and `ranger` then skips this step. Land resources and
// animals share one list.
Liste* liste_du_genre(TablesDonnees& tables, Type type)
{
    switch (type) {
    case Type::age:
        return &tables.donneesEpoques;
    case Type::playable:
        return &tables.donneesRacesJouables;
    case Type::primaryCharacteristic:
        return &tables.donneesCaracteristiquesPrimaires;
    case Type::secondaryCharacteristic:
        return &tables.donneesCaracteristiquesSecondaires;
    case Type::skill:
        return &tables.donneesCompetences;
    case Type::ressource:
        return &tables.donneesRessources;
    case Type::landRessource:
    case Type::animal:
        return &tables.donneesRessourcesTerrain;
    case Type::item:
        return &tables.donneesObjets;
    case Type::ground:
        return &tables.donneesTerrains;
    case Type::faction:
        return &tables.donneesPeuples;
    default:
        return nullptr;
    }
}

// Houses and workshops are tested before `est_batiment`, so they go to their own lists whatever it
// answers for them.
Liste* liste_de_construction(TablesDonnees& tables, Type type)
{
    if (type == Type::house)
        return &tables.donneesMaisonsConstructibles;
    if (type == Type::workshop)
        return &tables.donneesAteliersConstructibles;
    if (type == Type::landRessource || type == Type::animal)
        return &tables.donneesRessourcesTerrainConstructibles;
    return fiches::est_batiment(type) ? &tables.donneesBatimentsConstructibles : nullptr;
}

void ajouter_une_fois(std::vector<std::string>& noms, const std::string& nom)
{
    if (!nom.empty() && std::ranges::find(noms, nom) == noms.end())
        noms.push_back(nom);
}

void ranger(TablesDonnees& tables, const FichePtr& fiche)
{
    // `emplace` keeps the first record of an id: of two that share one, the map holds the one with
    // the lower `no`, while the lists receive both.
    tables.donnees.emplace(fiche->id, fiche);
    if (Liste* liste = liste_du_genre(tables, fiche->type))
        liste->push_back(fiche);
    // This adds to the list above and does not replace it: a constructible animal stands in both
    // `donneesRessourcesTerrain` and `donneesRessourcesTerrainConstructibles`.
    if (Liste* liste = liste_de_construction(tables, fiche->type); liste && fiche->constructible())
        liste->push_back(fiche);
    if (fiche->type == Type::item && fiche->mount)
        tables.donneesMontures.emplace(fiche->id, *fiche->mount);
    if (fiche->type == Type::ground) {
        ajouter_une_fois(tables.donneesMasques, fiche->mask);
        for (const fiches::Decor& decor : fiche->random)
            ajouter_une_fois(tables.donneesDecors, decor.file);
    }
}

} // namespace

const Fiche* TablesDonnees::trouver(std::string_view id) const
{
    // The map's transparent comparison lets a `string_view` be looked up without building a
    // string.
    const auto trouvee = donnees.find(id);
    return trouvee == donnees.end() ? nullptr : trouvee->second.get();
}

std::string_view TablesDonnees::genre_manquant() const
{
    if (donneesEpoques.empty())
        return "epoch";
    if (donneesTerrains.empty())
        return "ground";
    if (donneesPeuples.empty())
        return "faction";
    return donneesRacesJouables.empty() ? "playable race" : "";
}

std::string TablesDonnees::noAccent(std::string_view texte)
{
    // Decoding first makes each accented letter one element, where UTF-8 spends two bytes on it.
    // The ranges take in à, á, â and è, é, ê; "forêt" becomes "foret", while ë and É stay as they
    // are.
    std::u32string lettres = utf8::decode(texte);
    for (char32_t& lettre : lettres) {
        if (lettre >= U'à' && lettre <= U'â')
            lettre = U'a';
        else if (lettre >= U'è' && lettre <= U'ê')
            lettre = U'e';
    }
    return utf8::encode(lettres);
}

TablesDonnees TablesDonnees::classer(std::vector<Fiche> fiches, std::string_view langue)
{
    std::vector<FichePtr> partagees;
    partagees.reserve(fiches.size());
    for (Fiche& fiche : fiches)
        partagees.push_back(std::make_shared<const Fiche>(std::move(fiche)));
    std::ranges::stable_sort(partagees, {}, &Fiche::no);

    TablesDonnees tables;
    for (const FichePtr& fiche : partagees)
        ranger(tables, fiche);

    // Without the folding, a name that begins with é would sort after z. The sorts are stable, so
    // skills or items of equal names stay in `no` order.
    const auto nom = [langue](const FichePtr& fiche) { return noAccent(fiche->name.en(langue)); };
    std::ranges::stable_sort(tables.donneesCompetences, {}, nom);
    std::ranges::stable_sort(tables.donneesObjets, {}, nom);
    return tables;
}

} // namespace tarvel::commun
