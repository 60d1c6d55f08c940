// The program itself, as a script would call it.

#include "platform/core/Json.h"
#include "support/Folders.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace platform;

// GoogleTest builds a new fixture for every test, so each test starts in a scratch folder that
// holds just game.json. Runs within one test share that folder and overwrite out and err, which
// therefore describe the latest run.
class Outil : public testing::Test {
protected:
    /// Runs the tool in a scratch folder, and gives its exit code.
    int lancer(std::string_view arguments)
    {
        const std::filesystem::path programme = support::application_folder().parent_path() / "tarvel-headless";
        // The paths are quoted but the arguments are not, so the shell splits them into words. The
        // cd lets them name files relative to the scratch folder, where out and err land too.
        const std::string commande =
            fmt::format("cd '{}' && '{}' {} >out 2>err", _dossier.path().string(), programme.string(), arguments);
        const int etat = std::system(commande.c_str());
        // std::system gives a wait status, from which the exit code has to be unpacked. An end by
        // signal becomes -1, which matches no code that the tests expect.
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    }

    void ecrire(std::string_view nom, std::string_view texte) const { _dossier.put(nom, texte); }
    const std::filesystem::path& dossier() const { return _dossier.path(); }

    std::string lire(std::string_view nom) const
    {
        std::ostringstream texte;
        texte << std::ifstream(_dossier.path() / nom).rdbuf();
        return texte.str();
    }

    void SetUp() override
    {
        ecrire("game.json", R"({"towns": [{"characters": 3}], "waves": {}, "land": {"map": "random.png"}})");
    }

private:
    support::TempFolder _dossier;
};

TEST_F(Outil, PlaysSavesResumesAndReportsInOneLine)
{
    ASSERT_EQ(lancer("game.json --minutes 0.5 --seed 9 --save world.wld"), 0) << lire("err");
    ecrire("hero.json", "{}");
    // hero.json is an empty object, so the three townsfolk come from the saved world. The report
    // counts the minutes of this run alone, 0.25 and not 0.75.
    ASSERT_EQ(lancer("--minutes 0.25 hero.json --load world.wld"), 0) << lire("err");
    EXPECT_THAT(lire("out"),
                testing::MatchesRegex(R"(\{"outcome":"running","minutes":0.25,"epoch":0,"townsfolk":3,)"
                                      R"("buildings":[0-9]+,"soldiers":0,"monsters":0,"wall_seconds":[0-9.]+\}.)"));
}

TEST_F(Outil, AMissionIsPlayedOnItsOwnMapAndScaledByTheDifficulty)
{
    const Json mission = Json::parse(R"({"m": {"config": {"towns": [{"characters": 1}], "land": {},
                                                          "waves": {"first": 0, "count": 1, "nbMonsters": 10}}}})");
    ecrire("mission.js", json::dump(mission));
    EXPECT_EQ(lancer("mission.js"), 2) << "it has no map yet";

    // The map goes beside the mission file, and the run that has just failed with code 2 can now
    // start.
    std::filesystem::copy(support::application_folder() / "missions/campaign1/mission1/map.png", dossier());
    // The wave is due at 0, so a very short game already shows it: the 10 monsters of the mission
    // become 25 at difficulty 3.
    ASSERT_EQ(lancer("mission.js --difficulty 3 --minutes 0.02"), 0) << lire("err");
    EXPECT_EQ(json::integer(Json::parse(lire("out")), "monsters"), 25);
}

TEST_F(Outil, InputThatCannotBeUsedGetsAMessageAndCodeTwo)
{
    ecrire("broken.json", "{");
    ecrire("empty.json", R"({"towns": [], "waves": {}, "land": {}})");
    ecrire("nowhere.json", R"({"towns": [{}], "waves": {}, "land": {"map": "../../etc/passwd"}})");
    ecrire("nobody.json", R"({"persos": [{"race": "no such race"}], "towns": [{}], "waves": {}, "land": {}})");
    for (const std::string_view arguments :
         {"", "missing.json", "broken.json", "empty.json", "nowhere.json", "nobody.json", "game.json game.json",
          "game.json --seed", "game.json --seed 1x", "game.json --minutes nan", "game.json --difficulty 7",
          "game.json --colour red", "game.json --content .", "game.json --load game.json",
          "game.json --minutes 0 --save game.json/world"}) {
        // A refused run must leave out empty. That holds for the last case too, where the game can
        // be played but its save cannot be written, because game.json is a file and not a folder.
        EXPECT_EQ(lancer(arguments), 2) << arguments;
        EXPECT_THAT(lire("err"), testing::HasSubstr("tarvel-headless: ")) << arguments;
        EXPECT_EQ(lire("out"), "") << arguments;
    }
}

} // namespace
