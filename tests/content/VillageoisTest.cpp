// The rules of docs/content.md without which townsfolk stand idle.

#include "content/Contenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tarvel::content {
namespace {

using fiches::contient;
using fiches::Production;

// A weapon counts as ranged from this range on, and as melee below it.
constexpr int PORTEE_A_DISTANCE = 100;
// The comparison is strict: the least gifted race must carry at least 51.
constexpr int RESERVE_DE_MUNITIONS = 50;
constexpr int RESERVE_DE_VIVRES = 5;

/// What the least gifted race can carry.
int capacite(const Fiche& fiche)
{
    // Each race's total is the sum of factor times (100 + score). With one factor of 0.5 and
    // scores of -10 and 20, the totals are 45 and 60, and 45 is kept.
    double minimum = 1e9;
    for (const Fiche* race : Contenu::livre().de_type(Type::playable)) {
        double total = 0;
        // Without maxQuantity the formula is empty and the capacity 0, so any recipe that needs
        // such a thing is refused.
        for (const auto& [competence, facteur] : fiche.maxQuantity.value_or(fiches::Formule{})) {
            total += facteur * (100 + race->score(competence));
        }
        minimum = std::min(minimum, total);
    }
    return static_cast<int>(minimum);
}

/// All that townsfolk can come by at one epoch, starting with empty hands on an empty map.
class Economie {
public:
    explicit Economie(int epoque) : _epoque(epoque)
    {
        // Goes over all the records until a pass adds nothing, so their order does not matter:
        // what lacks an ingredient in one pass is tried again in the next. The start value differs
        // from the empty set's size, which lets the first pass run. The set only grows and the
        // records are finite, so the loop ends.
        for (std::size_t avant = ~0U; avant != _acquis.size();) {
            avant = _acquis.size();
            for (const Fiche* fiche : _contenu.toutes()) {
                etablir(*fiche);
            }
        }
    }

    bool obtient(const std::string& id) const { return _acquis.contains(id); }

    template <typename F>
    int compter(Type type, F critere) const
    {
        return static_cast<int>(std::ranges::count_if(
            _contenu.de_type(type), [&](const Fiche* fiche) { return obtient(fiche->id) && critere(*fiche); }));
    }

private:
    // An empty cost is always paid. Otherwise each thing must be obtainable and, unless parUnite
    // is set, its amount must fit in one load: 60 of something carried by 50 stops a recipe but
    // not a building.
    bool paie(const fiches::Quantites& cout, bool parUnite) const
    {
        return std::ranges::all_of(cout, [&](const auto& ligne) {
            return obtient(ligne.first) && (parUnite || ligne.second <= capacite(*_contenu.trouver(ligne.first)));
        });
    }

    // Runs again in each pass even for a record already acquired, since new ingredients may have
    // opened more of its recipes.
    void etablir(const Fiche& fiche)
    {
        // Must come before the cost is read, as build is dereferenced without a test of its own.
        if (fiche.age > _epoque || !fiche.constructible()) {
            return;
        }
        // Nothing is gathered to pay for a plant.
        const fiches::Quantites& cout = fiche.build->costRessource;
        if (fiches::est_batiment(fiche.type) ? !paie(cout, true) : !cout.empty()) {
            return;
        }
        _acquis.insert(fiche.id);
        produire(fiche);
        // What the animal turns into at its death gives its yields here, but is not itself added
        // to what was acquired.
        if (fiche.type == Type::animal && fiche.death && fiche.death->build) {
            produire(*_contenu.trouver(fiche.death->build->name));
        }
    }

    void produire(const Fiche& producteur)
    {
        for (const Production& recette : producteur.produce) {
            // Only recipes of age 0 count, whatever the epoch, and their ingredients must fit in
            // one load.
            if (recette.age != 0 || !paie(recette.costRessource, false)) {
                continue;
            }
            for (const auto* gains : {&recette.gainRessource, &recette.gainItem, &recette.createCharacter}) {
                for (const auto& [id, quantite] : *gains) {
                    const Fiche& produit = *_contenu.trouver(id);
                    // A recipe may be open while one of its products is not: at epoch 1, a product
                    // of age 2 is left out and the others are kept.
                    if (produit.age <= _epoque && !produit.infinity) {
                        _acquis.insert(id);
                    }
                }
            }
        }
    }

    const Contenu& _contenu = Contenu::livre();
    int _epoque;
    // Ids of records obtained so far; nothing is ever removed, which the constructor's loop relies
    // on.
    std::set<std::string> _acquis;
};

bool restaure(const Fiche& objet, const std::string& jauge)
{
    return objet.use && contient(objet.use->gainPrimaryCharacteristic, jauge);
}

// The fatal assertion leaves only this function, before attackCost is dereferenced; the caller
// goes on with the next weapon.
void verifier_munitions(const Economie& economie, const Fiche& arme)
{
    ASSERT_TRUE(arme.attackCost) << arme.id;
    for (const auto& [id, quantite] : arme.attackCost->costItem) {
        const Fiche& munition = *Contenu::livre().trouver(id);
        // The ammunition must be equippable and form a category of its own, named by its id.
        EXPECT_TRUE(economie.obtient(id) && munition.category == id && munition.equip) << arme.id;
        EXPECT_GT(capacite(munition), RESERVE_DE_MUNITIONS) << id;
    }
    for (const auto& cout : arme.attackCost->costPrimaryCharacteristic) {
        // For each gauge that an attack drains, one edible item within reach must restore it, and
        // at least 6 of it must be carried.
        EXPECT_GT(economie.compter(Type::item,
                                   [&](const Fiche& vivre) {
                                       return restaure(vivre, cout.first) && vivre.category == "edible" &&
                                              capacite(vivre) > RESERVE_DE_VIVRES;
                                   }),
                  0)
            << arme.id;
    }
}

TEST(Villageois, CanMakeWhateverTheyMayPickInEachEpoch)
{
    const Contenu& contenu = Contenu::livre();
    for (int epoque = 0; epoque < std::ssize(contenu.tables().donneesEpoques); ++epoque) {
        SCOPED_TRACE(epoque);
        // Built afresh for each epoch, so nothing acquired in a later one can hide a gap in an
        // earlier one.
        const Economie economie(epoque);
        for (const Fiche* fiche : contenu.toutes()) {
            const bool recette = !fiche->produce.empty();
            // What must be obtainable: all that can be built, monsters that have recipes, and
            // items that are either used or both equipped and given recipes. Records of earlier
            // epochs are checked again.
            const bool choisi = fiche->constructible() || (fiche->type == Type::monster && recette) ||
                                (fiche->type == Type::item && (fiche->use || (fiche->equip && recette)));
            if (choisi && fiche->age <= epoque) {
                EXPECT_TRUE(economie.obtient(fiche->id)) << fiche->id;
            }
        }

        // Holds false for melee and true for ranged, so a size of 2 means that both kinds are new
        // in this very epoch.
        std::set<bool> portees;
        for (const Fiche* arme : contenu.de_type(Type::item)) {
            if (arme->category == "weapon" && arme->age == epoque && economie.obtient(arme->id)) {
                portees.insert(arme->range >= PORTEE_A_DISTANCE);
                if (arme->range >= PORTEE_A_DISTANCE) {
                    verifier_munitions(economie, *arme);
                }
            }
        }
        EXPECT_EQ(portees.size(), 2U) << "a melee and a ranged weapon";
        // An epoch brings no new ring or at least two; a single one fails.
        EXPECT_NE(economie.compter(Type::item,
                                   [&](const Fiche& bague) { return bague.category == "ring" && bague.age == epoque; }),
                  1);
        EXPECT_GT(economie.compter(Type::house, [&](const Fiche& maison) { return maison.age == epoque; }), 0);
    }
}

TEST(Villageois, TheFirstEpochCoversEveryNeed)
{
    const Economie economie(0);
    for (const char* categorie : {"body", "mount", "head", "feet", "hand", "belt", "back", "ring", "neck"}) {
        EXPECT_GT(economie.compter(Type::item, [&](const Fiche& objet) { return objet.category == categorie; }), 0)
            << categorie;
    }
    for (const Type type : {Type::resurrectTower, Type::defenseTower, Type::monster}) {
        EXPECT_GT(economie.compter(type, [](const Fiche&) { return true; }), 0) << fiches::nom_du_type(type);
    }
    for (const Fiche* jauge : Contenu::livre().de_type(Type::primaryCharacteristic)) {
        const auto nourrit = [&](const Fiche& plante) {
            // Only the first recipe and its first gain are looked at, so every land resource
            // obtained here must have both: front() on an empty list is undefined.
            const Production& cueillette = plante.produce.front();
            // The gathering must not cost any gauge, or a villager who has run out could not use
            // it to recover.
            return cueillette.costPrimaryCharacteristic.empty() &&
                   contient(Contenu::livre().trouver(cueillette.gainRessource.front().first)->gain, jauge->id);
        };
        EXPECT_GT(jauge->timeRecovery, 0) << jauge->id;
        EXPECT_GT(economie.compter(Type::landRessource, nourrit), 0) << jauge->id;
        EXPECT_GT(economie.compter(Type::item, [&](const Fiche& objet) { return restaure(objet, jauge->id); }), 0)
            << jauge->id;
    }
}

TEST(Villageois, RefiningTakesOneUnitOfEachIngredient)
{
    for (const Fiche* atelier : Contenu::livre().de_type(Type::workshop)) {
        for (const Production& recette : atelier->produce) {
            // Trades and recipes that yield no resource may ask for any amount.
            if (atelier->buttonsType == "trade" || recette.gainRessource.empty()) {
                continue;
            }
            for (const auto& [ressource, quantite] : recette.costRessource) {
                // The rule is per ingredient: two ingredients at one unit each pass, one
                // ingredient at two units fails.
                EXPECT_EQ(quantite, 1) << atelier->id << " " << ressource;
            }
        }
    }
}

} // namespace
} // namespace tarvel::content
