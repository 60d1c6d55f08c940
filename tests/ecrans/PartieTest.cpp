/*
 * Plays through the screens that prepare a game and checks the configuration they hand over in
 * m.config. The Partie tests set up custom games and skirmishes, the Mondes tests resume or refuse
 * saved worlds. Content, heroes, stored settings and most worlds are laid down before the menus
 * start, then the screens are worked by label and the result is compared with the settings file,
 * the configuration or the log. Previews and pictures load in the background, so a test calls
 * attendre before it relies on them.
 */
#include "ecrans/Menus.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "tarvel/ecrans/ImageEncadree.h"
#include "tarvel/ecrans/carte/ApercuCarte.h"
#include "tarvel/ecrans/villes/LigneVille.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvel::ecrans {
namespace {

Json fichier_reglages(Menus& m)
{
    return m.fichier(m.sauvegardes().partie.fichier());
}

void poser_carte(Menus& m, const std::string& nom, const Bitmap& carte)
{
    m.contenu().put("maps/" + nom, as_text(*carte.encode_png()));
}

// A name that no preview bears makes find return the end, whose offset equals the size, so at()
// throws instead of reading past the vector.
ApercuCarte& apercu(Menus& m, std::string_view nom)
{
    const std::vector<ApercuCarte*> cartes = m.find_all<ApercuCarte>();
    return *cartes.at(std::ranges::find(cartes, nom, &ApercuCarte::nom) - cartes.begin());
}

// Columns count from 0 after the row's first child, hence no + 1. The cast to a reference throws
// if the column holds another kind of control.
template <class Controle>
Controle& colonne(LigneVille& ligne, int no)
{
    return dynamic_cast<Controle&>(*ligne.children().at(no + 1));
}

TEST(Partie, ACustomGameIsPlayedAsSetUpOnItsScreensEvenAfterARestart)
{
    Menus m;
    poser_carte(m, "1/a.png", Bitmap(96, 64, opaque(WHITE)));
    m.preparer_heros();
    m.demarrer();
    m.toucher("Custom game");

    m.toucher("Monster waves");
    // Eight waves starting at 10 monsters and growing by 5 make 8 * 10 + 5 * 28 = 220. The first
    // comes at 5 minutes and the other seven 5 minutes apart, which gives 40.
    EXPECT_TRUE(m.affiche("Monsters in all : 220") && m.affiche("Length of the game : 40 min"));
    m.compter(m.controle<Stepper>("Number of waves"), -8);
    EXPECT_TRUE(m.affiche("Monsters in all : none") && m.affiche("Length of the game : unlimited"));
    // Going back drops the change to no waves: the four steps that follow lead from 8 to 12, not
    // from 0 to 4. Twelve waves last 5 + 11 * 5 = 60 minutes.
    m.retour();
    m.toucher("Monster waves");
    m.compter(m.controle<Stepper>("Number of waves"), 4);
    EXPECT_TRUE(m.affiche("Length of the game : 1 h 0 min"));
    m.choisir(m.controle<Picker>("The waves come from"), "The west");
    m.toucher("Confirm");

    m.toucher("Town");
    m.compter(m.controle<Stepper>("Starting resources"), 2);
    Picker& fin = m.controle<Picker>("Last epoch");
    m.choisir(fin, fin.items().at(1).label);
    m.choisir(m.controle<Picker>("Speed of the epochs"), "150%");
    m.toucher("Confirm");

    m.toucher("Land");
    m.compter(m.controle<Stepper>("Natural resources"), -2);
    m.toucher("Confirm");
    m.tap(apercu(m, "random.png"));
    // The preview has to finish loading before the next map is tapped.
    m.attendre();
    EXPECT_EQ(m.find_all<ApercuCarte>().front()->nom(), "random.png");
    m.tap(apercu(m, "1/a.png"));
    m.attendre();
    m.toucher("Play");

    // The 150% speed is stored as the factor 1.5, and the map picked last replaces random.png in
    // both map and mapDefault.
    const Json attendu = R"({"persos": [{"name": "Aude", "race": ""}],
        "towns": [{"characters": 20, "faction": 0, "startingRessources": 10, "startingAge": 0, "endingAge": 1,
                   "speedAge": 1.5}],
        "waves": {"first": 5, "count": 12, "timer": 5, "nbMonsters": 10, "supMonsters": 5, "direction": 3},
        "land": {"map": "1/a.png", "mapDefault": "1/a.png", "mapVersus": [], "ressources": 120}})"_j;
    attendre_egaux(m.config.value(), attendu);
    EXPECT_EQ(m.ecran(), "");

    Menus suite;
    // The map is put in place again because this second Menus has its own content folder; the
    // files taken over supply the choices.
    poser_carte(suite, "1/a.png", Bitmap(96, 64, opaque(WHITE)));
    suite.reprendre_fichiers(m);
    suite.demarrer();
    suite.toucher("Custom game");
    // No setup screen is opened after the restart, so the whole configuration has to come from
    // what was stored.
    suite.toucher("Play");
    attendre_egaux(suite.config.value(), attendu);
}

TEST(Partie, SkirmishRowsShareTheTownsfolkLimitAndKeepTheirEpochsInOrder)
{
    Menus m;
    // Four towns are stored but three are played. The second has a faction out of range and a high
    // team number, and the fourth is there to show that an unplayed row is kept.
    m.preparer_heros({}, R"({"towns": [{"characters": 30, "speedAge": 1}, {"characters": 30, "equip": 6, "faction": 99},
                                      {"characters": 30, "equip": 2}, {"characters": 77}]})"_j);
    m.demarrer();
    m.toucher("Skirmish");
    m.choisir(m.controle<Picker>("Number of towns"), "3 towns");
    // The number of towns reaches the file at once, without a Confirm.
    EXPECT_EQ(fichier_reglages(m)["nbTowns"], 3);
    m.toucher("Towns and teams");

    const std::vector<LigneVille*> lignes = m.find_all<LigneVille>();
    // Reads value and maximum afresh from the rows at each call. The row pointers are used only
    // while their screen is open, before Confirm.
    const auto villageois = [&] {
        std::vector<std::pair<int, int>> valeursEtMaxima;
        for (const LigneVille* ligne : lignes)
            valeursEtMaxima.emplace_back(ligne->nbVillageois(), ligne->nbVillageoisMax());
        return valeursEtMaxima;
    };
    // The rows share 60 townsfolk and each keeps at least one. The first takes its 30, the second
    // gets 60 - 30 - 1 = 29 and the third the last 1. Nothing is left over, so each maximum equals
    // its value.
    EXPECT_EQ(villageois(), (std::vector<std::pair<int, int>>{{30, 30}, {29, 29}, {1, 1}}));
    m.compter(colonne<Stepper>(*lignes[0], 0), -5);
    m.compter(colonne<Stepper>(*lignes[2], 0), 3);
    // The rows now add up to 25 + 29 + 4 = 58, so two are free and each maximum is its own value
    // plus 2.
    EXPECT_EQ(villageois(), (std::vector<std::pair<int, int>>{{25, 27}, {29, 31}, {4, 6}}));

    // Column 4 is the first epoch and column 5 the last. With the last at 0, setting the first to
    // 2 lifts the last to 2; setting the last to 1 then pulls the first down to 1. The range never
    // ends before it starts.
    colonne<Picker>(*lignes[0], 5).select(0);
    colonne<Picker>(*lignes[0], 4).select(2);
    EXPECT_EQ(lignes[0]->data()["endingAge"], 2);
    colonne<Picker>(*lignes[0], 5).select(1);
    m.choisir(colonne<Picker>(*lignes[2], 2), "1");
    m.toucher("Confirm");

    const Json villes = fichier_reglages(m)["towns"];
    attendre_egaux(villes[0], R"({"characters": 25, "faction": 0, "equip": 0, "startingRessources": 0, "startingAge": 1,
                                  "endingAge": 1, "speedAge": 1})"_j);
    EXPECT_EQ(villes[1]["equip"], 6);
    // The unknown faction 99 is replaced by -1 in the file, while team 6 is kept there as it was.
    EXPECT_EQ(villes[1]["faction"], -1);
    EXPECT_EQ(villes[3]["characters"], 77);

    m.toucher("Play");
    ASSERT_EQ(m.config.value()["towns"].size(), 3U);
    // The configuration numbers the teams without gaps: the stored 6 becomes 1, and the third
    // town, put in team "1" on screen, gets 0.
    EXPECT_EQ(m.config.value()["towns"][1]["equip"], 1);
    EXPECT_EQ(m.config.value()["towns"][2]["equip"], 0);
}

TEST(Partie, TheSkirmishTableFitsTheWindowOrScrollsWithItsTitles)
{
    Menus m;
    m.preparer_heros();
    m.demarrer();
    m.toucher("Skirmish");
    m.toucher("Towns and teams");
    // The zones are told apart by their place in the tree: the second holds the titles, the third
    // the table.
    const std::vector<ScrollContainer*> zones = m.find_all<ScrollContainer>();
    ScrollContainer& titres = *zones.at(1);
    ScrollContainer& table = *zones.at(2);
    EXPECT_EQ(table.max_scroll().x, 0);

    // The wide window showed the table whole, with nothing to scroll; this size forces it to
    // scroll sideways.
    m.stage.resize({640, 400});
    m.attendre();
    m.wheel(m.center_of(table), -9);
    m.attendre();
    // Without this check the next one would also pass if neither zone had moved, both being 0.
    EXPECT_GT(table.scroll().x, 0);
    EXPECT_EQ(titres.scroll().x, table.max_scroll().x);
    // The link works both ways: dragging the titles to the right brings the table back to its left
    // edge.
    m.drag(m.center_of(titres), m.center_of(titres) + Vec2{200, 0});
    EXPECT_EQ(table.scroll().x, 0);
}

TEST(Partie, ASkirmishMapIsNumberedAndStoredUnderItsNumberOfTowns)
{
    Menus m;
    // The ground is one shade off black, so only the two pixels of exact black may count as towns.
    Bitmap carte(64, 64, opaque(0x010101));
    carte.set_pixel(3, 5, opaque(BLACK));
    carte.set_pixel(40, 2, opaque(BLACK));
    poser_carte(m, "2/a.png", carte);
    m.preparer_heros({}, R"({"nbTowns": 5})"_j);
    m.demarrer();
    m.toucher("Skirmish");
    m.toucher("Land");
    m.toucher("Choose a map");

    ApercuCarte& choisie = apercu(m, "2/a.png");
    ASSERT_EQ(choisie.child_count(), 3);
    // The first label belongs to (40, 2), not to (3, 5), so towns are numbered row by row from the
    // top. The preview is drawn four times larger: 40 * 4 = 160 and 2 * 4 = 8.
    EXPECT_EQ(choisie.children()[1]->bounds().center(), (Vec2{160, 8}));
    EXPECT_EQ(dynamic_cast<TextField&>(*choisie.children()[2]).text(), "2");

    const Vec2 centre = m.center_of(choisie);
    // A press that travels 65 pixels is a scroll and picks nothing; one of 63 still counts as a
    // tap and returns to the game screen.
    m.drag(centre, centre + Vec2{0, 65});
    EXPECT_EQ(m.ecran(), "choixCarte");
    m.drag(centre, centre + Vec2{0, 63});
    EXPECT_EQ(m.ecran(), "partie");
    // The place in the list is the number of towns on the map, 2, and not the 5 stored in nbTowns.
    EXPECT_EQ(fichier_reglages(m)["land"]["mapVersus"], R"(["", "", "2/a.png"])"_j);
}

TEST(Partie, PlayWaitsForThePreviewAndPlaysTheRandomMapThatStandsInForALostOne)
{
    Menus m;
    poser_carte(m, "random.png", Bitmap(128, 128, opaque(WHITE)));
    // Only the entry for three towns is filled, and it names a map that does not exist.
    m.preparer_heros({}, R"({"land": {"mapVersus": ["", "", "", "3/lost.png"]}})"_j);
    m.demarrer();
    m.toucher("Skirmish");

    m.controle<Picker>("Number of towns").select(1);
    // The event is emitted on the button itself and checked before attendre, while the preview is
    // still loading: Play must hold the game back, then start it without a second press.
    m.bouton("Play")->emit(ControlEvent::TRIGGERED);
    EXPECT_FALSE(m.config);
    m.attendre();
    EXPECT_EQ(m.config.value()["land"]["map"], "random.png");
    EXPECT_EQ(m.config.value()["land"]["ressources"], 400);
    EXPECT_EQ(m.sauvegardes().partie.data["land"]["map"], "random.png");
    EXPECT_EQ(m.sauvegardes().partie.data["land"]["mapVersus"][3], "3/lost.png");
}

TEST(Partie, TheLoadingPictureGoesEvenWithNoMapAtAll)
{
    Menus m;
    // The folder goes before the menus start, so even random.png has no picture to load.
    std::filesystem::remove_all(m.contenu().path() / "maps");
    m.preparer_heros();
    m.demarrer();
    m.toucher("Custom game");
    m.tap(apercu(m, "random.png"));
    // The loading picture must first appear, otherwise its absence after the wait would prove
    // nothing.
    EXPECT_TRUE(m.prechargement);
    m.attendre();
    EXPECT_FALSE(m.prechargement);
    EXPECT_EQ(m.find_all<ApercuCarte>().size(), 1U);
}

TEST(Mondes, TheNewestWorldIsResumedWithTheCurrentHero)
{
    Menus m;
    m.preparer_heros();
    Json config = CONFIG_MINIMALE;
    config["persos"] = R"([{"name": "Old", "level": 9}])"_j;
    // The worlds are added from oldest to newest under names in reverse alphabetical order, so an
    // order by name would differ from the order by age.
    m.ajouter_monde("z", CONFIG_MINIMALE);
    m.ajouter_monde("m", config);
    m.ajouter_monde("a", CONFIG_MINIMALE);
    m.storage.put("saves/worlds/m.png", as_text(*Bitmap(320, 180, opaque(WHITE)).encode_png()));
    m.demarrer();
    m.toucher("Load a world");
    EXPECT_TRUE(m.find_all<ImageEncadree>().empty());

    // The newest world, "a", is the one on show and has no picture. Deleting it brings up "m",
    // whose picture then appears at a third of the window's width.
    m.toucher("Delete");
    EXPECT_EQ(m.sauvegardes().mondes.lister(), (std::vector<std::string>{"z", "m"}));
    EXPECT_NEAR(m.find_all<ImageEncadree>().at(0)->width(), 1280 / 3.0, 0.01);
    m.toucher("Play");
    // The hero saved in the world, Old, gives way to the current one; the rest of the
    // configuration is taken as it was saved.
    config["persos"] = R"([{"name": "Aude", "race": ""}])"_j;
    config["world"] = "m";
    attendre_egaux(m.config.value(), config);
    EXPECT_EQ(fichier_reglages(m)["world"], "m");
}

TEST(Mondes, DamagedWorldsAreRefusedAndChangeNothing)
{
    std::vector<std::string> journal;
    // The journal comes before the redirection that writes to it, and both come before the menus,
    // so they outlive them and catch every line.
    const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
    Menus m;
    m.preparer_heros();
    m.ajouter_monde("no land", R"({"towns": [{}], "waves": {}})"_j);
    m.ajouter_monde("cut", CONFIG_MINIMALE);
    const std::filesystem::path coupe = m.storage.path() / "saves/worlds/cut.wld";
    // One byte less is enough for the world to be refused as cut short.
    std::filesystem::resize_file(coupe, std::filesystem::file_size(coupe) - 1);
    m.storage.put("saves/worlds/empty.wld", "");
    // A single byte, 2, stands where a world begins; the empty file before it fails for the same
    // reason, its version.
    m.storage.put("saves/worlds/other version.wld", "\2");
    m.ajouter_monde("wide land", CONFIG_MINIMALE, {600, 600});
    m.ajouter_monde("huge", CONFIG_MINIMALE);
    // The file is stretched to 257 MiB, or 269,484,032 bytes, without writing that much data from
    // here.
    std::filesystem::resize_file(m.storage.path() / "saves/worlds/huge.wld", std::uintmax_t{257} << 20);
    m.demarrer();
    m.toucher("Load a world");

    // One turn for each damaged world: Play refuses it with the same message whatever the damage,
    // and Delete then brings up the next.
    for (int i = 0; i < 6; ++i) {
        m.toucher("Play");
        EXPECT_EQ(m.message(), m.texte("screens.loadGame.errVersion"));
        m.toucher("Delete");
    }
    // No world is left, so both buttons now answer with the other message.
    for (const char* bouton : {"Play", "Delete"}) {
        m.toucher(bouton);
        EXPECT_EQ(m.message(), m.texte("screens.loadGame.errWorld"));
    }
    EXPECT_FALSE(m.config);
    EXPECT_FALSE(m.sauvegardes().partie.data.contains("world"));

    // Each refusal leaves one line with the file and the reason.
    const std::pair<const char*, const char*> refus[] = {{"no land", "lacks towns, waves or land"},
                                                         {"cut", "cut short"},
                                                         {"empty", "version"},
                                                         {"other version", "version"},
                                                         {"wide land", "impossible size"},
                                                         {"huge", "File too large"}};
    for (const auto& [nom, raison] : refus) {
        const std::string debut = fmt::format("World {} refused: ", sauvegardes::SauvegardeMonde::fichier(nom));
        // The lines are counted rather than compared in sequence, so the order of the refusals
        // does not matter, but a reason logged twice would fail.
        EXPECT_EQ(std::ranges::count_if(journal,
                                        [&](const std::string& ligne) {
                                            return ligne.starts_with(debut) && ligne.find(raison) != std::string::npos;
                                        }),
                  1)
            << nom;
    }
}

TEST(Mondes, APictureNewerThanItsWorldIsNotShownAndTheLogSaysSo)
{
    std::vector<std::string> journal;
    const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
    Menus m;
    m.preparer_heros();
    // What a save cut between its picture and its world leaves.
    m.ajouter_monde("cut", CONFIG_MINIMALE);
    const std::string image = sauvegardes::SauvegardeMonde::apercu("cut");
    m.storage.put(image, as_text(*Bitmap(320, 180, opaque(WHITE)).encode_png()));
    const std::filesystem::path monde = m.storage.path() / sauvegardes::SauvegardeMonde::fichier("cut");
    // The times are set by hand, a full minute apart, because two files written in a row could
    // bear the same time.
    std::filesystem::last_write_time(m.storage.path() / image,
                                     std::filesystem::last_write_time(monde) + std::chrono::minutes(1));
    m.ajouter_monde("bare", CONFIG_MINIMALE);
    m.demarrer();
    m.toucher("Load a world");
    // The newest world, which has no picture, is no fault.
    EXPECT_EQ(journal, std::vector<std::string>{});

    // Deleting "bare" brings up "cut", and only then is its picture judged and the refusal logged.
    m.toucher("Delete");
    ASSERT_EQ(m.sauvegardes().mondes.lister(), std::vector<std::string>{"cut"});
    EXPECT_TRUE(m.find_all<ImageEncadree>().empty());
    EXPECT_EQ(journal, std::vector<std::string>{fmt::format("Picture {} refused: newer than its world", image)});
}

TEST(Mondes, APictureThatLinksOutOfTheFolderIsRefusedAndLoggedWhateverTheAgeOfWhatItLeadsTo)
{
    namespace fs = std::filesystem;
    using std::chrono::minutes;
    // The link's own age is judged first, then where it leads. In the second case the target is
    // two minutes ahead of now and newer than the world, yet the reason is still the folder. In
    // the third the link is an hour newer than the world while its target is older, and the link's
    // age decides.
    struct Cas {
        const char* quoi;
        minutes monde; ///< The world's time from now; the link itself is made now.
        minutes cible; ///< The time of what the link leads to, from the world's.
        const char* raison;
    };
    const Cas cas[] = {
        {"leads to an older picture", minutes(1), minutes(-1), "it leaves its folder"},
        {"leads to a newer picture", minutes(1), minutes(1), "it leaves its folder"},
        {"made after its world", minutes(-60), minutes(-1), "newer than its world"},
    };
    const support::TempFolder ailleurs;
    ailleurs.put("real.png", as_text(*Bitmap(32, 18, opaque(WHITE)).encode_png()));
    const fs::path cible = ailleurs.path() / "real.png";
    const std::string image = sauvegardes::SauvegardeMonde::apercu("w");
    for (const auto& [quoi, decalageMonde, decalageCible, raison] : cas) {
        std::vector<std::string> journal;
        const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
        Menus m;
        m.preparer_heros();
        m.ajouter_monde("w", CONFIG_MINIMALE);
        const fs::path monde = m.storage.path() / sauvegardes::SauvegardeMonde::fichier("w");
        fs::last_write_time(monde, fs::file_time_type::clock::now() + decalageMonde);
        // The time is set on the target by its own path, so the link made next keeps the present
        // as its time. It is set again for each case because the target is shared.
        fs::last_write_time(cible, fs::last_write_time(monde) + decalageCible);
        fs::create_symlink(cible, m.storage.path() / image);
        m.demarrer();
        m.toucher("Load a world");
        m.attendre();
        EXPECT_TRUE(m.find_all<ImageEncadree>().empty()) << quoi;
        // Exactly one line may be logged, so a picture refused for both reasons, or tried twice,
        // would fail.
        EXPECT_THAT(journal,
                    testing::ElementsAre(testing::AllOf(testing::StartsWith(fmt::format("Picture {} refused: ", image)),
                                                        testing::EndsWith(raison))))
            << quoi;
    }
}

} // namespace
} // namespace tarvel::ecrans
