/*
 * Completes the merged records in place, in an order that matters: production lists must be whole
 * before recycling yields are worked out from their recipes. Records refer to each other by id
 * through `trouver`, and the vector never grows or shrinks here, so pointers to records stay valid
 * throughout.
 */
#include "tarvel/commun/LiaisonDonnees.h"

#include "platform/files/Files.h"
#include "tarvel/commun/TablesDonnees.h"

#include <algorithm>
#include <cmath>

namespace tarvel::commun {

using fiches::Fiche;
using fiches::Layer;
using fiches::Production;
using fiches::Type;

namespace {

constexpr double PART_RECYCLEE = 0.5;

// A binary search, correct only while the records are sorted by id.
Fiche* trouver(std::vector<Fiche>& fiches, const std::string& id)
{
    const auto fiche = std::ranges::lower_bound(fiches, id, {}, &Fiche::id);
    return fiche != fiches.end() && fiche->id == id ? &*fiche : nullptr;
}

void lister_competences(std::vector<Fiche>& fiches)
{
    for (const Fiche& competence : fiches) {
        Fiche* base = competence.type == Type::skill ? trouver(fiches, competence.defaultScoreId) : nullptr;
        if (base && base->type == Type::secondaryCharacteristic)
            base->skills.push_back(competence.id);
    }
    // The sort is stable, so skills with equal keys stay in id order.
    for (Fiche& fiche : fiches)
        std::ranges::stable_sort(fiche.skills, {}, TablesDonnees::noAccent);
}

void charger_dossiers_apparences(Fiche& race, const Folder& application)
{
    for (Layer& calque : race.pictures) {
        calque.fichiers.clear();
        if (!calque.folder.empty())
            for (const FileEntry& entree : application.list(race.chemin + calque.folder))
                calque.fichiers.push_back(race.chemin + calque.folder + entree.name);
        // Counts only the folder's own pictures; those that `habiller` appends later are not
        // included.
        calque.nb = static_cast<int>(calque.fichiers.size());
        calque.folder.clear();
    }
}

// Adds one worn picture to the same layer of every race that has it. If one race has 3 files and
// another 5, the first is padded to 5, both receive the picture at index 5, and `image.no` becomes
// 5. The next picture for that layer gets 6.
void habiller(const std::vector<Fiche*>& races, const std::string& chemin, const std::string& idCalque,
              fiches::Appearance& image)
{
    std::vector<std::pair<const Fiche*, Layer*>> calques;
    std::size_t position = 0;
    for (Fiche* race : races) {
        for (Layer& calque : race->pictures) {
            if (calque.id == idCalque) {
                calques.emplace_back(race, &calque);
                position = std::max(position, calque.fichiers.size());
            }
        }
    }
    // One position serves every race, so a shorter list is padded with names that show nothing.
    for (const auto& [race, calque] : calques) {
        calque->fichiers.resize(position);
        calque->fichiers.push_back(chemin + image.fichier(race->sex));
    }
    image.no = static_cast<int>(position);
}

void lister_apparences(std::vector<Fiche>& fiches, const Folder& application)
{
    std::vector<Fiche*> races;
    for (Fiche& fiche : fiches) {
        if (fiche.type == Type::playable) {
            charger_dossiers_apparences(fiche, application);
            races.push_back(&fiche);
        }
    }
    for (Fiche& fiche : fiches)
        for (auto& [idCalque, image] : fiche.appearance)
            habiller(races, fiche.chemin, idCalque, image);
}

void joindre_productions(std::vector<Fiche>& fiches)
{
    std::vector<Production> entrees;
    for (const Fiche& fiche : fiches)
        if (fiche.type == Type::item || fiche.type == Type::monster)
            entrees.insert(entrees.end(), fiche.produce.begin(), fiche.produce.end());

    // Lowest positions first, so that each entry ends where it asked to be whatever its record's id.
    std::ranges::stable_sort(entrees, {}, [](const Production& entree) { return std::pair(!entree.no, entree.no); });
    for (Production& entree : entrees) {
        std::vector<Production>& liste = trouver(fiches, entree.workshop)->produce;
        const auto fin = static_cast<int>(liste.size());
        // A position beyond the end is brought back to the end, and a negative one to the start.
        liste.insert(liste.begin() + std::clamp(entree.no.value_or(fin), 0, fin), std::move(entree));
    }
}

void deduire_recyclage(std::vector<Fiche>& fiches, const Production& recette)
{
    for (const auto& [id, quantite] : recette.gainItem) {
        Fiche& objet = *trouver(fiches, id);
        // The first recipe to reach an item decides its yield; one that the record already states
        // is kept.
        if (objet.recycle || objet.category == "edible" || recette.costRessource.empty())
            continue;
        fiches::Use& recyclage = objet.recycle.emplace();
        recyclage.quantity = quantite;
        // Half of each cost, rounded up: a cost of 5 returns 3, and a cost of 1 returns 1.
        for (const auto& [ressource, cout] : recette.costRessource)
            recyclage.gainRessource.emplace_back(ressource, fiches::Montant{.nombre = std::ceil(cout * PART_RECYCLEE)});
    }
}

} // namespace

void lier_donnees(std::vector<Fiche>& fiches, const Folder& application)
{
    lister_competences(fiches);
    lister_apparences(fiches, application);
    joindre_productions(fiches);
    for (Fiche& fiche : fiches) {
        if (fiche.type == Type::item && fiche.mount)
            fiche.mount->file.insert(0, fiche.chemin);
        if (fiche.type == Type::workshop)
            for (const Production& recette : fiche.produce)
                deduire_recyclage(fiches, recette);
    }
}

} // namespace tarvel::commun
