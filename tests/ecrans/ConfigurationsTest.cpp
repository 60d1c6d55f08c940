/*
 * Checks how saved settings or a mission file become the configuration of a game, for the custom
 * game, the skirmish and the campaign. The calls return a new configuration but may also write to
 * the settings passed in, so the tests look at both: what should last until the next game, and
 * what must not leak into it.
 */
#include "tarvel/ecrans/partie/Configurations.h"
#include "ecrans/Menus.h"

namespace tarvel::ecrans {
namespace {

TEST(Configurations, ACustomGameCapsItsTownScalesItsLandAndForgetsTheLastMapsSite)
{
    Json reglages = R"({"town": {"characters": 80, "x": 200, "y": 90}, "waves": {"count": 8},
                        "land": {"ressources": 100, "mapDefault": "1/a.png"}})"_j;
    // The town's 80 is capped by the hero's 60. The land has 96 * 64 = 6144 cells, 1.5 times 4096,
    // and the resources grow from 100 to 150 in that ratio.
    attendre_egaux(configurer_partie_personnalisee(reglages, {"Aude", 60, "1/a.png", 96 * 64}),
                   R"({"towns": [{"characters": 60}], "waves": {"count": 8}, "persos": [{"name": "Aude", "race": ""}],
                       "land": {"ressources": 150, "mapDefault": "1/a.png", "map": "1/a.png"}})"_j);
    EXPECT_EQ(reglages["town"]["characters"], 60);
    // The cap and the map are kept in the settings, but not the scaled resources: they would grow
    // again with each game.
    EXPECT_EQ(reglages["land"]["ressources"], 100);
    EXPECT_EQ(reglages["land"]["map"], "1/a.png");
}

TEST(Configurations, ASkirmishKeepsSavedRowsAndMakesUpTheOthers)
{
    Json reglages = R"({"towns": [{"characters": 50, "faction": 1, "startingAge": 2, "x": 5}], "waves": {"count": 8},
                        "land": {"map": "1/old.png", "mapVersus": ["", "", "2/a.png"]}})"_j;
    const Json config = configurer_versus(reglages, {"Aude", 60, "random.png", 4096}, 3);
    attendre_egaux(config["towns"], R"([{"characters": 50, "faction": 1, "startingAge": 2},
                                        {"characters": 20, "faction": 0, "startingAge": 2, "equip": 1},
                                        {"characters": 20, "faction": 0, "startingAge": 2, "equip": 2}])"_j);
    EXPECT_EQ(config["waves"], R"({"count": 0})"_j);
    EXPECT_FALSE(config["land"].contains("map"));
    EXPECT_FALSE(reglages["land"].contains("map"));
}

TEST(Configurations, TeamsPastTheLastTownTakeUnusedNumbersAndStayAllied)
{
    // Saved teams, then teams played. Numbers from 0 to one less than the count of towns stay;
    // others take the lowest unused one, the same for equal teams. With four towns, {5, 1, 5, 6}
    // gives 5 -> 0 and 6 -> 2, as 1 is taken.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cas{
        {{0, 1, 1, 3}, {0, 1, 1, 3}}, {{7, 0}, {1, 0}}, {{5, 1, 5, 6}, {0, 1, 0, 2}}, {{-1, 7, 6}, {0, 1, 2}}};
    for (const auto& [retenues, jouees] : cas) {
        Json reglages;
        for (const int equipe : retenues)
            reglages["towns"].push_back({{"equip", equipe}});
        // A row beyond the towns played: its team 0 must not count as used.
        reglages["towns"].push_back({{"equip", 0}});
        const Json avant = reglages["towns"];

        const Json config = configurer_versus(reglages, {}, static_cast<int>(retenues.size()));
        std::vector<int> equipes;
        for (const Json& ville : config["towns"])
            equipes.push_back(ville["equip"]);
        EXPECT_EQ(equipes, jouees);
        EXPECT_EQ(reglages["towns"], avant);
    }
}

TEST(Configurations, DifficultyScalesTheWavesAndEveryTownButThePlayers)
{
    const Json mission = R"({"towns": [{"characters": 4}, {"characters": 3}], "land": {},
                             "waves": {"nbMonsters": 10, "supMonsters": 5}})"_j;
    // At difficulty 2 the waves go from 10 and 5 to 25 and 12.5, and the second town from 3 to 3 *
    // 3 = 9; the first, the player's, stays at 4.
    for (const auto& [difficulte, facteur] : {std::pair{0, 1.0}, {1, 1.5}, {2, 2.5}, {3, 4.0}, {4, 6.0}, {5, 10.0}}) {
        const Json config = configurer_mission(mission, "m/", difficulte, "Aude");
        EXPECT_EQ(config["waves"], (Json{{"nbMonsters", 10 * facteur}, {"supMonsters", 5 * facteur}}));
        EXPECT_EQ(config["towns"][0]["characters"], 4);
        EXPECT_EQ(config["towns"][1]["characters"], 3 * (difficulte + 1));
        EXPECT_EQ(config["land"]["map"], "m/map.png");
    }
}

} // namespace
} // namespace tarvel::ecrans
