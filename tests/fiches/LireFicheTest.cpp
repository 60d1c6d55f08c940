/*
 * Checks how JSON text becomes a typed record, and how a bad value is reported. The meaning of a
 * key depends on the record's "type" and on the shape of its value, so the same word may fill
 * different fields. Good texts go through lire; the faulty ones call lire_fiche directly to
 * inspect the error.
 */
#include "tarvel/fiches/LireFiche.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvel::fiches {
namespace {

// On failure the message is reported and an empty record returned, so the test goes on instead of
// reading an absent value.
Fiche lire(const char* texte)
{
    auto fiche = lire_fiche(platform::Json::parse(texte));
    EXPECT_TRUE(fiche) << fiche.error().message;
    return fiche ? *fiche : Fiche{};
}

TEST(LireFiche, AKeyTakesTheMeaningOfItsKind)
{
    // For an item, "attack" is a cost, while "gain" and "death" describe its use and leave the
    // plain death field empty. A bonus is a formula when given as an object and a number
    // otherwise.
    const Fiche arc = lire(R"({"type": "item", "bonus": {"attack": {"archery": 0.5}, "speed": 1.5},
        "attack": {"costItem": {"arrows": 2}}, "attacks": [{"range": 90, "angle": 0.2, "back": {"arrows": 1}}],
        "gain": {"quantity": -1}, "death": {"resurrect": 0.5}})");
    EXPECT_EQ(arc.attackCost->costItem, (Quantites{{"arrows", 2}}));
    EXPECT_EQ(trouver(arc.bonus, "attack")->formule, (Formule{{"archery", 0.5}}));
    EXPECT_EQ(trouver(arc.bonus, "speed")->nombre, 1.5);
    EXPECT_EQ(arc.attacks.at(0).special->angle, 0.2);
    EXPECT_EQ(arc.attacks.at(0).special->back, (Quantites{{"arrows", 1}}));
    EXPECT_EQ(arc.gainUse->quantity, -1);
    EXPECT_EQ(arc.deathUse->resurrect, 0.5);
    EXPECT_FALSE(arc.death);

    const Fiche ogre = lire(R"({"type": "monster", "attack": 120, "death": {"effect": {"name": "puff"}},
        "attacks": [{"attack": 40, "special": {"pierce": true}}]})");
    EXPECT_EQ(ogre.attack, 120);
    EXPECT_FALSE(ogre.attackCost);
    EXPECT_EQ(ogre.death->effect->scale, 1);
    EXPECT_TRUE(ogre.attacks.at(0).special->pierce);

    const Fiche miel = lire(R"({"type": "ressource", "maxQuantity": "infinity", "gain": {"stamina": 3, "health": 1}})");
    EXPECT_TRUE(miel.infinity);
    EXPECT_EQ(miel.gain, (Quantites{{"stamina", 3}, {"health", 1}}));
}

TEST(LireFiche, ZeroCountsAsAbsentExceptForAPosition)
{
    // A "no" of 0 is a valid position, the first one, and must stay distinct from a "no" that was
    // not given.
    const Fiche fiche = lire(R"({"type": "item", "use": 0, "mount": false, "missile": 0, "name": "",
        "produce": [{"no": 0}, {}]})");
    EXPECT_FALSE(fiche.use);
    EXPECT_FALSE(fiche.mount);
    EXPECT_TRUE(fiche.name.empty());
    EXPECT_EQ(fiche.produce.at(0).no, 0);
    EXPECT_FALSE(fiche.produce.at(1).no);
}

TEST(LireFiche, ReadsARaceAndItsTexts)
{
    const Fiche race = lire(R"({"type": "playable", "mining": -5, "title": "Any", "name": {"EN": "elf"},
        "zero": {"EN": {"D": ["a", "b"], "F": "c"}},
        "pictures": [{"body": {"visible": false}}, {"hair": {"folder": "hair/", "colors": [255]}, "hat": {}}, {}]})");
    EXPECT_EQ(race.score("mining"), -5);
    // A plain string serves every language, but a text given by language has no fallback: a name
    // with just "EN" is empty in "FR".
    EXPECT_EQ(race.title.en("FR"), "Any");
    EXPECT_EQ(race.name.en("FR"), "");
    EXPECT_EQ(race.zero.lignes("EN", true), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(race.zero.lignes("EN", false).size(), 2U);
    EXPECT_FALSE(race.pictures.at(0).visible);
    EXPECT_TRUE(race.pictures.at(1).visible);
    std::vector<std::string> couches;
    for (const Layer& couche : race.pictures)
        couches.push_back(couche.id);
    EXPECT_EQ(couches, (std::vector<std::string>{"body", "hair", "hat"})) << "every layer, group after group";
}

TEST(LireFiche, AFaultNamesItsKey)
{
    // The path in the message counts from 0, so "produce.1" is the second entry. A folder needs
    // its closing slash, and a required key that is absent is named too.
    const std::pair<const char*, const char*> cas[] = {
        {R"([1])", "must be an object"},
        {R"({"width": "wide"})", "\"width\""},
        {R"({"health": 1e300})", "\"health\""},
        {R"({"rate": 999999})", "\"rate\""},
        {R"({"build": [1]})", "\"build\""},
        {R"({"produce": [{}, {"costRessource": {"wood": 0}}]})", "\"produce.1.costRessource.wood\""},
        {R"({"pictures": [{"a": {}, "b": {"folder": "hair"}}]})", "\"pictures.0.b.folder\""},
        {R"({"pictures": [[]]})", "\"pictures.0\""},
        {R"({"pictures": [{"a": {"folder": "hair"}}]})", "\"pictures.0.a.folder\""},
        {R"({"maxQuantity": "lots"})", "\"maxQuantity\""},
        {R"({"type": "ground"})", "\"speed\""},
    };
    for (const auto& [texte, cle] : cas) {
        const auto fiche = lire_fiche(platform::Json::parse(texte));
        EXPECT_FALSE(fiche) << texte;
        EXPECT_NE(fiche.error().message.find(cle), std::string::npos) << fiche.error().message;
    }
}

} // namespace
} // namespace tarvel::fiches
