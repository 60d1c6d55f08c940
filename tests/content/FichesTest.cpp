// The records load, and everything that they name exists.

#include "content/Contenu.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tarvel::content {
namespace {

using Renvois = std::map<std::string, std::set<Type>>;

/// Keys whose value is an object keyed by the ids of such records.
const Renvois TABLES = {
    {"costRessource", {Type::ressource}},
    {"gainRessource", {Type::ressource}},
    {"costItem", {Type::item}},
    {"gainItem", {Type::item}},
    {"gainTemporaryItem", {Type::item}},
    {"back", {Type::item}},
    {"createCharacter", {Type::monster}},
    {"costPrimaryCharacteristic", {Type::primaryCharacteristic}},
    {"gainPrimaryCharacteristic", {Type::primaryCharacteristic}},
    {"bonusRegeneration", {Type::primaryCharacteristic}},
    {"xpPrimaryCharacteristic", {Type::primaryCharacteristic}},
    {"xpSecondaryCharacteristic", {Type::secondaryCharacteristic}},
    {"xpSkill", {Type::skill}},
    {"maxQuantity", {Type::skill}},
    {"power", {Type::skill}},
    {"bonus", {Type::primaryCharacteristic, Type::secondaryCharacteristic, Type::skill, Type::other}},
};

/// Keys whose value is an object of formulas over such records.
const Renvois FORMULES = {
    {"bonus", {Type::skill}},
    {"gainRessource", {Type::skill}},
    {"gainTemporaryItem", {Type::skill}},
    {"gainPrimaryCharacteristic", {Type::secondaryCharacteristic}},
};

/// Keys whose value, when it is a text, is the id of such a record.
const Renvois TEXTES = {
    {"age", {Type::age}},
    {"attackEffect", {Type::effect}},
    {"effect", {Type::effect}},
    {"effectLine", {Type::effect}},
    {"effectResurrection", {Type::effect}},
    {"endingAnim", {Type::effect}},
    {"healingEffect", {Type::effect}},
    {"moveEffect", {Type::effect}},
    {"missile", {Type::missile}},
    {"bonusSkill", {Type::skill}},
    {"bonusTimeSkill", {Type::skill}},
    {"defaultScore", {Type::secondaryCharacteristic}},
    {"changeBestiary", {Type::monster}},
    {"dungeon", {Type::dungeon}},
    {"workshop", {Type::workshop, Type::barrack}},
    {"name", {Type::effect, Type::landRessource}},
};

// An unknown id and an id of the wrong type fail alike. The failure doesn't stop the test, so one
// run lists all the bad names of a record; the caller's trace tells which record it was.
void attendre(const Contenu& contenu, const std::string& id, const std::set<Type>& types)
{
    const Fiche* fiche = contenu.trouver(id);
    EXPECT_TRUE(fiche && types.contains(fiche->type)) << "names " << id;
}

void attendre_cles(const Contenu& contenu, const Json& table, const std::set<Type>& types)
{
    // Only the keys are ids: {"attack": 2} checks "attack" and ignores the 2. A value that is not
    // an object is passed over, which lets formulas be mixed with plain numbers.
    if (table.is_object()) {
        for (const auto& membre : table.items()) {
            attendre(contenu, membre.key(), types);
        }
    }
}

// Called for each member at any depth of a record, knowing only the key and its value. The first
// three checks are separate, not alternatives, because a key may be in more than one table.
// "bonus" is in two: its own keys must name characteristics, skills or others, and where one of
// its values is an object, the keys of that object must name skills.
void verifier_renvoi(const Contenu& contenu, const std::string& cle, const Json& valeur)
{
    if (TABLES.contains(cle)) {
        attendre_cles(contenu, valeur, TABLES.at(cle));
    }
    if (FORMULES.contains(cle)) {
        // Looping over an object visits its values, so each formula is reached here without the id
        // that it belongs to.
        for (const Json& formule : valeur) {
            attendre_cles(contenu, formule, FORMULES.at(cle));
        }
    }
    // The same key may hold something other than a text elsewhere, and such a value is not taken
    // for an id.
    if (TEXTES.contains(cle) && valeur.is_string()) {
        attendre(contenu, valeur, TEXTES.at(cle));
    }
    if (cle == "sound") {
        // Only an effect names its file; every other sound is a record of files to draw from.
        const Fiche* son = contenu.trouver(valeur.get<std::string>());
        EXPECT_TRUE(son && son->type == Type::other && !son->files.empty()) << "names the sound " << valeur;
    } else if (cle == "prebuild") {
        attendre(contenu, valeur.at("id"), {Type::prebuild});
    } else if (cle == "create") {
        // Each creation is an object with its own `id`, whereas the entries of `monsters` further
        // down are the ids themselves.
        for (const Json& creation : valeur) {
            attendre(contenu, creation.at("id"), {Type::monster, Type::animal});
        }
    } else if (cle == "monsters" && valeur.is_array()) {
        for (const Json& monstre : valeur) {
            attendre(contenu, monstre, {Type::monster});
        }
    }
}

void verifier_edition(const Contenu& contenu)
{
    EXPECT_EQ(contenu.tables().genre_manquant(), "");
    // The records are read again from the files, because one that the loader refused would leave
    // no trace in its tables.
    const Json fiches = contenu.fiches_ecrites();
    for (const auto& fiche : fiches.items()) {
        SCOPED_TRACE(fiche.key());
        EXPECT_TRUE(contenu.trouver(fiche.key())) << "was set aside by the loader";
        // This is a copy, since an effect loses a member before the walk. Its `sound` is a file
        // name, which `verifier_renvoi` would look up as a record and report as missing.
        Json corps = fiche.value();
        if (corps.value("type", "") == "effect") {
            corps.erase("sound");
        }
        parcourir(corps, [&](const std::string& cle, const Json& valeur) { verifier_renvoi(contenu, cle, valeur); });
    }
}

// Only the `data` folder is copied, so the edition built from it has neither `ondrak` nor `mods`.
// The copy has to be recursive to take the subfolders too.
void copier_edition_de_base(const support::TempFolder& dossier)
{
    std::filesystem::copy(support::source_folder() / "content/data", dossier.path() / "data",
                          std::filesystem::copy_options::recursive);
}

TEST(Fiches, EachEditionIsWhole)
{
    verifier_edition(Contenu::livre());

    // The folder is declared before the content that reads it, so it is removed after that content
    // is destroyed.
    const support::TempFolder dossier;
    copier_edition_de_base(dossier);
    const Contenu base(dossier.path());
    verifier_edition(base);
    // The base edition must have fewer peoples; otherwise the second check would have run on the
    // same content as the first.
    EXPECT_LT(base.tables().donneesPeuples.size(), Contenu::livre().tables().donneesPeuples.size());
}

TEST(Fiches, TheIdsThatTheCodeNamesExist)
{
    const Contenu& contenu = Contenu::livre();
    attendre(contenu, "health", {Type::primaryCharacteristic});
    attendre(contenu, "stamina", {Type::primaryCharacteristic});
    attendre(contenu, "attack", {Type::secondaryCharacteristic});
    attendre(contenu, "defense", {Type::secondaryCharacteristic});
    attendre(contenu, "speed", {Type::other});
    for (const Fiche* mur : contenu.de_type(Type::wall)) {
        if (mur->constructible()) {
            // The ids of a wall's two directions are made by adding a suffix, so no record names
            // them and the walk over references can't find one that is missing.
            attendre(contenu, mur->id + "WE", {Type::wall});
            attendre(contenu, mur->id + "NS", {Type::wall});
            // Footprints that touch overlap.
            EXPECT_LT(std::max(mur->width, mur->height), mur->build->locationStep) << mur->id;
        }
    }
}

TEST(Fiches, WhatCanBeHoveredIsNamedAndDescribed)
{
    // Records of these types may lack a name or a description; any type left out of the set must
    // have both.
    const std::set<Type> muets = {Type::other,  Type::effect,  Type::missile,
                                  Type::ground, Type::faction, Type::prebuild};
    for (const Fiche* fiche : Contenu::livre().toutes()) {
        if (!muets.contains(fiche->type)) {
            EXPECT_FALSE(fiche->name.empty() || fiche->description.empty()) << fiche->id;
        }
    }
}

TEST(Fiches, BuildingsAreFinishedWhole)
{
    for (const Fiche* fiche : Contenu::livre().toutes()) {
        if (!fiches::est_batiment(fiche->type)) {
            continue;
        }
        // This stops the test at the first incomplete building, because the lines below read
        // through `build`.
        ASSERT_TRUE(fiche->build && fiche->build->prebuild && fiche->repair) << fiche->id;
        int unites = 0;
        for (const auto& [ressource, quantite] : fiche->build->costRessource) {
            unites += quantite;
        }
        // Each unit of resource must stand for a whole number of health points. With 500 health,
        // 20 units give 25 each and pass, while 30 units leave a remainder of 20 and fail. The
        // total is tested first, so there is no division by zero.
        EXPECT_TRUE(unites > 0 && fiche->health % unites == 0) << fiche->id << " would start damaged";
    }
}

TEST(Fiches, TheExampleModOfTheReferenceLoads)
{
    const Result<Bytes> octets = read_file(support::source_folder() / "docs/content.md");
    ASSERT_TRUE(octets);
    const std::string page(octets->begin(), octets->end());
    // The example runs from the first brace after the first JSON fence to the fence that closes
    // it, so it must remain the first JSON block of the page.
    const std::size_t debut = page.find('{', page.find("```json"));

    const support::TempFolder dossier;
    copier_edition_de_base(dossier);
    // Under `mods` the example is both loaded and read again by `fiches_ecrites`, so
    // `verifier_edition` checks its references like those of any other record.
    dossier.put("mods/midnight_snack.js", page.substr(debut, page.find("```", debut) - debut));
    const Contenu contenu(dossier.path());

    verifier_edition(contenu);
    EXPECT_TRUE(std::ranges::any_of(contenu.trouver("campfire")->produce, [](const fiches::Production& recette) {
        return fiches::contient(recette.gainItem, "midnight_snack");
    }));
    const Fiche* mouton = contenu.trouver("sleepwalking_sheep");
    ASSERT_TRUE(mouton);
    EXPECT_EQ(mouton->age, 1);
    EXPECT_TRUE(contenu.dossier().exists(mouton->chemin + mouton->picture.file));
}

} // namespace
} // namespace tarvel::content
