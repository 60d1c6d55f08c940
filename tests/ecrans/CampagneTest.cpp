/*
 * Plays the campaign screen on four made-up missions and checks which ones open, what the flags
 * and the list select, what configuration a game gets and how the epilogue runs. The fixture
 * replaces the missions in a private copy of the content, and each test may spoil those files
 * before `ouvrir` starts the application with the hero's scores. `finir_campagne` then stands for
 * coming back from the last win.
 */
#include "ecrans/Menus.h"
#include "platform/controls/TextPanel.h"
#include "tarvel/ecrans/Epilogue.h"
#include "tarvel/ecrans/missions/CibleDrapeau.h"
#include "tarvel/ecrans/missions/Drapeau.h"

namespace tarvel::ecrans {
namespace {

/// A campaign of four missions, "m1" to "m4", whose last two folders sort differently by name and by number.
class Campagne : public testing::Test {
protected:
    // The ids follow the folders' numbers, so "m4" is in "mission10", which a sort by name would
    // put before "mission2". The files must be in place before `demarrer`.
    Campagne()
    {
        std::filesystem::remove_all(m.contenu().path() / "missions");
        int no = 0;
        for (const std::string dossier : {"mission1", "mission2", "mission9", "mission10"}) {
            const std::string id = "m" + std::to_string(++no);
            const Json mission = {{"name", {{"EN", id}}},
                                  {"description", {{"EN", "About " + id}}},
                                  {"x", 60 + 40 * no},
                                  {"y", 50},
                                  {"config", CONFIG_MINIMALE}};
            poser(dossier + "/mission.js", Json{{id, mission}}.dump());
        }
        poser("map.png", as_text(*Bitmap(400, 300, opaque(WHITE)).encode_png()));
        m.contenu().put("images/campaignIcons.png", as_text(*Bitmap(360, 216, opaque(WHITE)).encode_png()));
    }

    void poser(const std::string& fichier, std::string_view contenu)
    {
        m.contenu().put("missions/campaign1/" + fichier, contenu);
    }

    void ouvrir(Json scores)
    {
        m.preparer_heros({{"missions", std::move(scores)}});
        m.demarrer();
        m.toucher("Campaign");
    }

    void finir_campagne()
    {
        m.sauvegardes().mode.afficherEpilogue = true;
        m.ouvrir();
    }

    List& liste() { return *m.find_all<List>().at(0); }
    Picker& difficulte() { return *m.find_all<Picker>().at(0); }
    // Reads the last panel found, so a text panel must be on show.
    const std::string& epilogue() { return m.find_all<TextPanel>().back()->text(); }

    Menus m;
};

TEST_F(Campagne, WonMissionsOpenTheNextAndSuggestAHarderDifficulty)
{
    ouvrir(R"({"m1": 3, "m2": 5, "m4": 6})"_j);
    // The list ends at the first mission not yet won: m1, m2 and m3 are open, and the score of m4
    // does not open it past that gap.
    EXPECT_EQ(liste().count(), 3);
    EXPECT_TRUE(m.affiche("6/12") && m.affiche("2/12") && m.affiche("About m3"));
    EXPECT_EQ(difficulte().selected_index(), 0);
    m.toucher("2. m2");
    // The index proposed equals the score: 5 for m2, 3 for m1, and 0 for m3, which has none.
    EXPECT_EQ(difficulte().selected_index(), 5);

    const std::vector<Drapeau*> drapeaux = m.find_all<Drapeau>();
    // The mission at (100, 50) is shown at twice that, (200, 100), where its target stands; the
    // flag's corner is 36 to the left and 72 above.
    EXPECT_EQ(drapeaux.at(0)->position(), (Vec2{164, 28}));
    m.tap(*drapeaux.at(3));
    // The flag of m4 is drawn but closed, so tapping it leaves m2 selected.
    EXPECT_EQ(liste().selected_index(), 1);
    m.tap(*drapeaux.at(0));
    EXPECT_EQ(m.find_all<CibleDrapeau>().at(0)->position(), (Vec2{200, 100}));
    EXPECT_EQ(difficulte().selected_index(), 3);

    m.choisir(difficulte(), "Normal");
    m.toucher("Play");
    EXPECT_EQ(m.config.value()["land"]["map"], "missions/campaign1/mission1/map.png");
    EXPECT_EQ(m.sauvegardes().mode.idMission, "m1");
    EXPECT_EQ(m.sauvegardes().mode.difficulte, 2);
    EXPECT_FALSE(m.sauvegardes().mode.derniereMission);
}

TEST_F(Campagne, BrokenMissionsAreSkippedAndScoresKeptInRange)
{
    poser("mission2/mission.js", "{");
    poser("mission3/mission.js", R"({"m": {"config": {"towns": []}}})");
    poser("mission4/map.png", "");
    poser("notes/mission.js", "");
    ouvrir(R"({"m1": 40, "m3": -2})"_j);
    EXPECT_FALSE(m.prechargement);
    EXPECT_TRUE(m.bouton("2. m3")->selected());
    // Only folders 1, 9 and 10 still hold a mission, at three points each, hence 9. The 40 of m1
    // counts for 3, and the -2 of m3 for nothing, so m3 is the next to win.
    EXPECT_TRUE(m.affiche("3/9"));
}

TEST_F(Campagne, AnEmptyCampaignStartsNothing)
{
    std::filesystem::remove_all(m.contenu().path() / "missions");
    ouvrir(Json::array());
    m.toucher("Play");
    EXPECT_TRUE(m.affiche("0/0"));
    EXPECT_FALSE(m.config);
}

TEST_F(Campagne, TheLastWinTypesTheEpilogueOnceAndOpensEveryMission)
{
    poser("epilogueEN.js",
          R"({"textD": "", "textM": "Sir", "textF": "Hé [playerName], dame [playerName], for ever."})");
    ouvrir({});
    finir_campagne();
    // The text is typed bit by bit: nine characters are out after the wait in `ouvrir`. Going back
    // does not skip it, and "The end" comes only once a tap has completed the text.
    EXPECT_EQ(epilogue(), "Hé Aude, ");
    m.retour();
    EXPECT_FALSE(m.bouton("The end"));
    m.tap({100, 100});
    EXPECT_EQ(epilogue(), "Hé Aude, dame Aude, for ever.");
    m.toucher("The end");

    m.ouvrir();
    // The epilogue was asked for once, so a second opening shows the missions again, all of them
    // open although no score was saved.
    EXPECT_TRUE(m.find_all<Epilogue>().empty());
    EXPECT_TRUE(m.bouton("1. m1")->selected());
    m.toucher("4. m4");
    m.toucher("Play");
    EXPECT_TRUE(m.sauvegardes().mode.derniereMission);
}

TEST_F(Campagne, AnEpilogueCanAlwaysBeLeft)
{
    ouvrir({});
    for (const char* texte : {R"({"textD": "End"})", "{}", "not json"}) {
        poser("epilogueEN.js", texte);
        finir_campagne();
        m.toucher("The end");
        EXPECT_TRUE(m.find_all<Epilogue>().empty()) << texte;
    }
}

} // namespace
} // namespace tarvel::ecrans
