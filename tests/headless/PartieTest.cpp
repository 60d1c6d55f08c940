// Whole games with the shipped content, in which nobody gives an order.

#include "headless/Partie.h"
#include "support/Folders.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Joueur.h"

#include <gmock/gmock.h>

namespace tarvel::headless {
namespace {

using jeuModele::Artisan;

// The content is loaded anew for each test and serves all the games of that test. Those games are
// locals or temporaries of the test body, so they are gone before the content is destroyed.
class Parties : public testing::Test {
protected:
    // Empty `monde` bytes start a new game from `config`; the bytes of a save resume that world,
    // and the tests then pass an empty configuration.
    std::unique_ptr<Partie> lancer(std::string_view config, std::uint64_t graine = 1, Bytes monde = {})
    {
        auto partie = std::make_unique<Partie>(contenu, Lancement{Json::parse(config), {}, std::move(monde), graine});
        // A fatal assertion cannot be used in a function that returns a value, so a failed start
        // throws instead. GoogleTest reports the exception, with its message, as a failure of the
        // test.
        if (const Result<> depart = partie->demarrer(); !depart) {
            throw std::runtime_error(depart.error().message);
        }
        return partie;
    }

    const Contenu contenu{support::application_folder()};
};

constexpr std::string_view SIEGE = R"({"towns": [{"characters": 12, "startingRessources": 10}],
    "waves": {"first": 4, "timer": 1, "count": 2, "nbMonsters": 6}, "land": {"ressources": 100}})";

TEST_F(Parties, ATownInPeaceArmsAndHousesItselfThroughItsEpochs)
{
    const auto partie =
        lancer(R"({"towns": [{"characters": 12, "endingAge": 1}], "waves": {}, "land": {"ressources": 100}})");
    // Without waves there is nothing to win against, so the game is still running when its time is
    // up.
    EXPECT_EQ(partie->jouer(30), Issue::EN_COURS);
    EXPECT_EQ(partie->bilan().epoque, 1);
    EXPECT_EQ(partie->bilan().villageois, 12);

    int loges = 0;
    int armes = 0;
    for (const jeuModele::Vivant& perso : partie->monde().persos().combattants) {
        // The fighters are not all artisans; the cast gives null for the others, which are not
        // counted.
        if (const auto* habitant = perso.comme<Artisan>()) {
            loges += habitant->possedeMaison() ? 1 : 0;
            armes += habitant->possede_categorie_epoque("weapon") == 1 ? 1 : 0;
        }
    }
    // The bounds leave some room below the 12 townsfolk: 8 with a house and 10 with a weapon are
    // enough.
    EXPECT_GE(loges, 8);
    EXPECT_GE(armes, 10);
}

TEST_F(Parties, SmallWavesAreBeatenAndAHordeIsNot)
{
    EXPECT_EQ(lancer(SIEGE)->jouer(30), Issue::GAGNEE);
    EXPECT_EQ(
        lancer(R"({"towns": [{"characters": 2}], "waves": {"first": 0, "count": 1, "nbMonsters": 80}, "land": {}})")
            ->jouer(30),
        Issue::PERDUE);
}

TEST_F(Parties, ARivalTownComesToConquer)
{
    // There are no waves, so the loss has to come from the second town, 12 characters against the
    // player's one.
    const auto partie = lancer(R"({"towns": [{"characters": 1, "endingAge": 0}, {"characters": 12, "endingAge": 1}],
                                   "waves": {}, "land": {"ressources": 100}})");
    EXPECT_EQ(partie->jouer(90), Issue::PERDUE);
}

TEST_F(Parties, EveryKindOfCauseIsNoticedInPlay)
{
    // The later rules form a chain. Waves and ages start disabled; a house enables the ages, age 1
    // kills one of the six characters, the fall to five enables the waves, and the living monster
    // raises the last cause. Beating that wave wins the game, so a broken link shows in the
    // outcome as well as in the list.
    const auto partie = lancer(R"({"towns": [{"characters": 6, "endingAge": 1}], "land": {"ressources": 100},
        "waves": {"first": 0, "count": 1, "nbMonsters": 1}, "events": [
        {"events": [{"cause": "none", "game": ["disable_wave", "disable_age"]}]},
        {"causes": [{"playerResource": {"wood": 5}}], "events": [{"cause": "resource"}]},
        {"causes": [{"playerItem": {"padded_vest": 1}}], "events": [{"cause": "item"}]},
        {"causes": [{"inGame": {"workbench": 1}}], "events": [{"cause": "building"}]},
        {"causes": [{"playerHouse": true}], "events": [{"cause": "house", "game": ["enable_age"]}]},
        {"causes": [{"age": 1}], "events": [{"cause": "age", "game": [{"killPlayer": 1}]}]},
        {"causes": [{"aliveCharacters": {"<": 6}}], "events": [{"cause": "death", "game": ["enable_wave"]}]},
        {"causes": [{"aliveMonsters": {">": 0}}], "events": [{"cause": "wave"}]}]})");
    EXPECT_EQ(partie->jouer(60), Issue::GAGNEE);

    std::vector<std::string> causes;
    for (const Json& infos : partie->evenements()) {
        causes.push_back(infos.at("cause").at(0));
    }
    // The order is left free, since resources, items and buildings may come in any sequence, but a
    // cause that is missing or noticed twice fails.
    EXPECT_THAT(causes,
                testing::UnorderedElementsAre("none", "resource", "item", "building", "house", "age", "death", "wave"));
}

TEST_F(Parties, TheSameSeedGivesTheSameWorldWhichCanBeResumedAndWon)
{
    const auto monde = [&](std::uint64_t graine) {
        const auto partie = lancer(SIEGE, graine);
        partie->jouer(4.5);
        return *partie->sauvegarder();
    };
    const Bytes premier = monde(3);
    // Two full runs are compared byte by byte, and another seed must differ, which shows that the
    // seed has an effect. With EXPECT_TRUE a failure does not print whole worlds.
    EXPECT_TRUE(monde(3) == premier);
    EXPECT_FALSE(monde(4) == premier);
    EXPECT_EQ(lancer("{}", 1, premier)->jouer(30), Issue::GAGNEE);
}

TEST_F(Parties, ALivedInWorldIsSavedAgainAsItWasLoaded)
{
    // The hero is left out: it comes back as a new character, without the levels that it had gained.
    const auto apres_le_heros = [](const Bytes& fichier) {
        // The result is a view into the given bytes, so both saves are kept in locals until they
        // have been compared.
        const std::string_view texte = as_text(fichier);
        // The length is given because the code begins with a zero byte, at which a plain literal
        // would end.
        const std::string_view code("\0\4folk", 6);
        // The search resumes one byte after the first match, so the text starts at the second
        // record. With fewer than two records, substr gets npos and throws, which fails the test.
        return texte.substr(texte.find(code, texte.find(code) + 1));
    };
    const auto partie = lancer(R"({"towns": [{"characters": 12}], "waves": {}, "land": {"ressources": 150}})");
    partie->jouer(15);
    const Bytes premier = *partie->sauvegarder();
    // The loaded world is saved without being played, so a difference can only come from loading
    // or saving.
    const Bytes second = *lancer("{}", 1, premier)->sauvegarder();
    EXPECT_TRUE(apres_le_heros(second) == apres_le_heros(premier));
}

} // namespace
} // namespace tarvel::headless
