/*
 * Checks the saved settings, game set-up, heroes, worlds and achievement against a real temporary
 * folder. One Sauvegardes object works through a StorageFolder on that folder, while the tests
 * plant files behind its back through racine: damaged, cut short, oversized, linked elsewhere or
 * left over. Loading, saving or cleaning then shows which defaults fill in, which files are put
 * aside under a numbered name and which must stay untouched.
 */
#include "tarvel/sauvegardes/Sauvegardes.h"

#include "platform/core/Log.h"
#include "platform/core/VirtualClock.h"
#include "platform/graphics/Bitmap.h"
#include "support/Folders.h"
#include "tarvel/sauvegardes/Fichiers.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <vector>

using namespace tarvel;
using namespace tarvel::sauvegardes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Members are built in this order, each over those before it, and destroyed in reverse, so that
// the storage goes before its loop and its folder.
struct SauvegardesTest : testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    support::TempFolder racine;
    StorageFolder stockage{loop, racine.path()};
    Sauvegardes s{stockage};

    // Serialises a small world header: one town, no waves, an empty land and, unless told
    // otherwise, a grid two cells wide and one high holding 0 and 1. Tests pass another grid to
    // try the size limit.
    static Bytes monde(messages::GrilleTerrain terrain = {2, 1, {0, 1}})
    {
        const messages::EnTeteMonde enTete{Json::parse(R"({"towns":[{}],"waves":{},"land":{}})"), std::move(terrain)};
        ByteWriter octets;
        EXPECT_TRUE(enTete.ecrire(octets));
        return octets.take();
    }
};

TEST_F(SauvegardesTest, SettingsKeepWhatIsUsableAndUnknownKeys)
{
    // Each value takes its own path: the unknown key stays, the section of the wrong type is
    // rebuilt from defaults, the text volume goes back to 0.2, landQuality 0 is raised to 0.25 and
    // characterQuality 1e9 is cut to 1. The unusable language gives way to the one passed to
    // charger, "fr".
    racine.put(SauvegardeOptions::FICHIER, R"({"mine":1, "game":[], "language":"../x", "audio":{"musics":"loud"},
        "graphics":{"night":0, "landQuality":0, "characterQuality":1e9}})");
    s.options.charger(false, "fr");
    s.options.sauver();
    EXPECT_EQ(nlohmann::json::parse(*stockage.read_text(SauvegardeOptions::FICHIER)), nlohmann::json::parse(R"({
        "mine":1, "game":{"townsfolkLimit":36,"monstersLimit":50,"soldiersLimit":10,"saveWorld":10}, "language":"fr",
        "audio":{"musics":0.2,"soundEffects":1},
        "graphics":{"night":0,"landQuality":0.25,"characterQuality":1,"fullScreen":1}})"));
}

TEST_F(SauvegardesTest, TheAutosavePeriodIsKeptAsWrittenAndUsedFromAMinute)
{
    // stockee is pasted into the JSON text as it stands, lue is what data holds after loading, and
    // periode is what periode_sauvegarde makes of it.
    struct Cas {
        const char* stockee;
        Json lue;
        double periode;
    };
    // A number stays in data as written, even a negative one, but below 1 the period used is 0:
    // 0.999 is kept and gives 0. Quoted text, null and an array are not numbers, so both columns
    // show the default of 10.
    const Cas periodes[] = {
        {"15", 15, 15}, {"1", 1, 1},         {"15.5", 15.5, 15.5},  {"1e308", 1e308, 1e308},
        {"5", 5, 5},    {"0.999", 0.999, 0}, {"1e-300", 1e-300, 0}, {"-5", -5, 0},
        {"0", 0, 0},    {"\"15\"", 10, 10},  {"null", 10, 10},      {"[]", 10, 10},
    };
    for (const auto& [stockee, lue, periode] : periodes) {
        // Doubled braces are literal ones for fmt; only the single pair in the middle takes the
        // value.
        racine.put(SauvegardeOptions::FICHIER, fmt::format(R"({{"game":{{"saveWorld":{}}}}})", stockee));
        s.options.charger(true, "en");
        EXPECT_EQ(s.options.data["game"]["saveWorld"], lue) << stockee;
        EXPECT_EQ(s.options.periode_sauvegarde(), periode) << stockee;
    }
}

TEST_F(SauvegardesTest, EachUnreadableFileGivesTheDefaultsAndIsKeptUnderANameOfItsOwn)
{
    // The copy numbered 9 makes the next one 10, a digit longer, so sorting by name would put it
    // before 9. The set-up file has no copy yet and starts at 1.
    racine.put("saves/options.sav.bad", "left by an earlier build");
    racine.put("saves/options.sav.9.bad", "damaged before");
    racine.put("saves/options.sav.mine.bad", "the player's own");
    std::vector<std::string> journal;
    // Lines are copied into strings because a string_view does not own its text.
    const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
    // Besides broken text, the list holds well-formed JSON whose root is not an object ("[1]",
    // "1", "null") and a complete object followed by one brace too many.
    const char* contenus[] = {"", "[1]", "{\"game\":", "\xFF\xFE", "1", "null", "{\"a\":1}}"};
    for (std::size_t i = 0; i < std::size(contenus); ++i) {
        racine.put("saves/options.sav", contenus[i]);
        racine.put("saves/gameOndrak.sav", contenus[i]);
        s.options.charger(true, "de");
        // With true the set-up lives in gameOndrak.sav, with false in game.sav, which is why
        // game.sav must still be absent at the end.
        s.partie.charger(true, 4);
        // Saving writes the defaults under the name that the damaged file had, and must leave the
        // copy just made as it is.
        s.options.sauver();
        s.partie.sauver();
        // The language passed is not taken blindly: "de" ends up as "en" here, whereas "fr" is
        // kept in the settings test.
        EXPECT_EQ(s.options.data["language"], "en");
        EXPECT_EQ(s.partie.data["towns"][0]["endingAge"], 3);
        // Looked at within the same turn, because only five copies are kept: those of the first
        // two turns, 10 and 11 for the options, are gone by the end.
        for (const std::string& garde :
             {fmt::format("saves/options.sav.{}.bad", 10 + i), fmt::format("saves/gameOndrak.sav.{}.bad", 1 + i)}) {
            EXPECT_EQ(*stockage.read_text(garde), contenus[i]) << garde;
            EXPECT_TRUE(std::ranges::any_of(journal, [&](const std::string& ligne) { return ligne.ends_with(garde); }))
                << garde;
        }
    }
    const auto gardes = [this] {
        std::vector<std::string> noms;
        for (const FileEntry& entree : stockage.list("saves"))
            if (entree.name.ends_with(".bad"))
                noms.push_back(entree.name);
        return noms;
    };
    // The newest first by their number, not by the order of their names; the player's own file is no copy.
    EXPECT_THAT(gardes(),
                ElementsAre("gameOndrak.sav.3.bad", "gameOndrak.sav.4.bad", "gameOndrak.sav.5.bad",
                            "gameOndrak.sav.6.bad", "gameOndrak.sav.7.bad", "options.sav.12.bad", "options.sav.13.bad",
                            "options.sav.14.bad", "options.sav.15.bad", "options.sav.16.bad", "options.sav.mine.bad"));
    EXPECT_FALSE(stockage.exists("saves/game.sav"));
}

TEST_F(SauvegardesTest, TheFiveNewestCopiesStayWhateverNumbersStandBesideThem)
{
    struct Cas {
        std::vector<std::string> aLaMain; ///< Numbers of copies already there.
        std::vector<std::string> restent; ///< Numbers of the copies left after seven damaged files, oldest first.
    };
    // The first and third cases start from the largest 32-bit and 64-bit unsigned values, the
    // fourth lies beyond both: a rank held in a fixed-width integer would wrap and make the newest
    // copy look the oldest. After 4294967295, seven damaged files take 4294967296 to 4294967302,
    // and the last five stay. In the last case the seven take 11 to 17, and the name without a
    // number goes like the old ones.
    const Cas cas[] = {
        {{"4294967295"}, {"4294967298", "4294967299", "4294967300", "4294967301", "4294967302"}},
        {{"4294967294", "7"}, {"4294967297", "4294967298", "4294967299", "4294967300", "4294967301"}},
        {{"18446744073709551615"},
         {"18446744073709551618", "18446744073709551619", "18446744073709551620", "18446744073709551621",
          "18446744073709551622"}},
        {{"99999999999999999999999999999"},
         {"100000000000000000000000000002", "100000000000000000000000000003", "100000000000000000000000000004",
          "100000000000000000000000000005", "100000000000000000000000000006"}},
        {{"9", "10", ""}, {"13", "14", "15", "16", "17"}},
    };
    // An empty rank stands for the name without a number.
    const auto copie = [](const std::string& rang) {
        return rang.empty() ? std::string("options.sav.bad") : fmt::format("options.sav.{}.bad", rang);
    };
    for (const auto& [aLaMain, restent] : cas) {
        SCOPED_TRACE(fmt::format("copies numbered {} by hand", aLaMain));
        // Copies left by the previous case would otherwise raise the numbers of this one.
        std::filesystem::remove_all(racine.path() / "saves");
        for (const std::string& rang : aLaMain)
            racine.put("saves/" + copie(rang), "named by hand");
        for (int i = 1; i <= 7; ++i) {
            // An array is valid JSON but not usable as settings, so the load puts it aside; the
            // number inside tells later which of the seven files a copy holds.
            racine.put("saves/options.sav", fmt::format("[{}]", i));
            s.options.charger(true, "en");
        }
        std::vector<std::string> noms;
        for (const FileEntry& entree : stockage.list("saves"))
            noms.push_back(entree.name);
        std::vector<std::string> attendus;
        for (const std::string& rang : restent)
            attendus.push_back(copie(rang));
        EXPECT_THAT(noms, testing::UnorderedElementsAreArray(attendus));
        // The newest number holds the last file. A copy that is missing is told as such, and the other cases go on.
        for (std::size_t i = 0; i < restent.size(); ++i) {
            const Result<std::string> texte = stockage.read_text("saves/" + attendus[i]);
            // Files 1 and 2 have been dropped, so the oldest copy left, at index 0, holds "[3]"
            // and the newest "[7]".
            EXPECT_EQ(texte ? *texte : "no such copy", fmt::format("[{}]", i + 3)) << attendus[i];
        }
    }
}

TEST_F(SauvegardesTest, ACopyIsNumberedPastWhateverStandsUnderTheNextName)
{
    namespace fs = std::filesystem;
    // A folder, a link to a folder and a link that leads nowhere: each takes up the name without
    // being a file that could be read as a copy.
    const std::function<void(const fs::path&)> occupants[] = {
        [](const fs::path& nom) { fs::create_directory(nom); },
        [this](const fs::path& nom) { fs::create_directory_symlink(racine.path() / "saves/characters", nom); },
        [](const fs::path& nom) { fs::create_symlink("nowhere", nom); },
    };
    for (const auto& occuper : occupants) {
        // The index comes from the element's address, so occuper has to be a reference into the
        // array; a copy would give nonsense.
        const auto cas = &occuper - occupants;
        fs::remove_all(racine.path() / "saves");
        racine.put("saves/characters/Bob.cha", "{}");
        racine.put("saves/options.sav.8.bad", "damaged before");
        occuper(racine.path() / "saves/options.sav.9.bad");
        racine.put("saves/options.sav", "damaged");
        s.options.charger(true, "en");
        EXPECT_FALSE(stockage.holds("saves/options.sav")) << cas;
        // Copy 8 exists and the name with 9 is taken, so the damaged file lands on 10 with its
        // content intact.
        const Result<std::string> garde = stockage.read_text("saves/options.sav.10.bad");
        EXPECT_TRUE(garde && *garde == "damaged") << cas;
        // This holds for the link to nowhere too, so holds has to look at the name itself and not
        // at what it leads to.
        EXPECT_TRUE(stockage.holds("saves/options.sav.9.bad")) << cas;
        EXPECT_TRUE(stockage.exists("saves/characters/Bob.cha")) << cas;
    }
}

TEST_F(SauvegardesTest, ALinkIsRemovedRenamedOrReplacedItselfNeverWhatItLeadsTo)
{
    namespace fs = std::filesystem;
    const std::pair<const char*, const char*> cibles[] = {{"saves/characters/Bob.cha", R"({"race":"nain"})"},
                                                          {"saves/characters/Zed.cha", R"({"race":"elfe"})"},
                                                          {"saves/characters/Ann.cha", R"({"race":"orc"})"},
                                                          {"saves/characters/Bob.png", "Bob's portrait"},
                                                          {"saves/characters/Ann.png", "Ann's portrait"}};
    for (const auto& [cible, contenu] : cibles)
        racine.put(cible, contenu);
    // Each link, and where it leads from its own folder.
    const std::pair<const char*, const char*> liens[] = {
        {"saves/options.sav.1.bad", "characters/Bob.cha"}, // the oldest copy, gone after four more
        {"saves/options.sav.2.bad", "characters"},
        {"saves/game.sav", "characters/Bob.png"},            // damaged, so put aside
        {"saves/worlds/f.wld.tmp", "../characters/Zed.cha"}, // what a cut write leaves
        {"saves/worlds/g.png", "../characters/Ann.png"},     // a picture without its world
        {"saves/worlds/h.wld.tmp", "../characters"},
        {"saves/worlds/w.wld", "../characters/Ann.cha"}, // deleted from the load-world screen
        {"saves/characters/Max.cha", "Bob.cha"},         // saved over
    };
    // The targets only brought saves/characters into being, and create_symlink does not make
    // missing parent folders.
    fs::create_directories(racine.path() / "saves/worlds");
    for (const auto& [lien, cible] : liens)
        fs::create_symlink(cible, racine.path() / lien);

    s.nettoyer();
    // Five damaged files become copies 3 to 7, which pushes both linked copies, 1 and 2, out of
    // the five that are kept.
    for (int depart = 0; depart < 5; ++depart) {
        racine.put("saves/options.sav", "damaged");
        s.options.charger(true, "en");
    }
    s.partie.charger(false, 4);
    s.mondes.effacer("w");
    s.persos.sauver("Max", Json::object());
    // The checks below read the disk directly and not through stockage, so the writes asked for
    // must be finished first.
    stockage.flush();

    for (const auto& [lien, cible] : liens)
        EXPECT_FALSE(fs::is_symlink(racine.path() / lien)) << lien;
    // Had saving Max followed its link, Bob.cha would now hold an empty object; a deletion that
    // followed one would leave nothing to read.
    for (const auto& [cible, contenu] : cibles) {
        std::ifstream fichier(racine.path() / cible);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichier), {}), contenu) << cible;
    }
}

TEST_F(SauvegardesTest, TheSetUpsTownsAreBroughtIntoRange)
{
    // Ages are cut to the range 0 to 3: -2 gives 0, 9 and 6 give 3. A null town becomes the
    // default town for the same argument 4, and an object where mapVersus needs an array becomes
    // an empty array.
    racine.put("saves/game.sav", R"({"town":{"startingAge":-2,"endingAge":9}, "land":{"mapVersus":{}},
        "towns":[null,{"startingAge":6,"equip":1}]})");
    s.partie.charger(false, 4);
    Json& partie = s.partie.data;
    EXPECT_EQ(partie["town"]["startingAge"], 0);
    EXPECT_EQ(partie["town"]["endingAge"], 3);
    EXPECT_EQ(partie["towns"][0], SauvegardePartie::ville_par_defaut(4));
    EXPECT_EQ(partie["towns"][1]["startingAge"], 3);
    EXPECT_EQ(partie["land"]["mapVersus"], Json::array());
}

TEST_F(SauvegardesTest, HeroesAreCreatedListedAndDeleted)
{
    // Accents, spaces and dots are allowed in a name. The last argument names the skill the hero
    // starts with, here stored with 2950 points of experience.
    ASSERT_TRUE(s.persos.creer("Zoé v.2", "elfe", "", "arc"));
    EXPECT_EQ(json::dump(*s.persos.charger("Zoé v.2")), R"({"race":"elfe","level":1,"skills":[{"arc":{"xp":2950}}]})");
    ASSERT_TRUE(s.persos.creer("Bob", "nain", "", ""));
    ASSERT_TRUE(s.persos.creer("Max", "nain", "", ""));
    // Refused in turn: a name already taken, an empty one, names with path separators, a colon or
    // a line break, and device names that Windows reserves in either case and even with an
    // extension.
    for (const char* nom : {"Bob", "", "../x", "a\\b", "a:b", "a\nb", "nul", "COM1.x"})
        EXPECT_FALSE(s.persos.creer(nom, "elfe", "", "")) << nom;
    // Neither may be listed: the extension of the first differs in case, and the second is a
    // folder despite its name.
    racine.put("saves/characters/Big.CHA", "");
    racine.put("saves/characters/dir.cha/f", "");
    EXPECT_THAT(s.persos.lister(), ElementsAre("Bob", "Max", "Zoé v.2"));
    EXPECT_EQ(s.persos.persoCourant(), "Max");

    s.persos.sauver_apercu("Zoé v.2", Bitmap(2, 2));
    // Max was the current hero and still exists, yet after this deletion the set-up names Bob, the
    // first of the list. The portrait stays on disk.
    s.persos.effacer("Zoé v.2");
    EXPECT_TRUE(stockage.exists(SauvegardePerso::image("Zoé v.2")));
    EXPECT_EQ(s.partie.data["characters"], "Bob");

    // A damaged hero cannot be loaded but still exists, so its name remains taken.
    racine.put(SauvegardePerso::fichier("Bob"), "{\"race\":");
    EXPECT_FALSE(s.persos.charger("Bob"));
    EXPECT_TRUE(s.persos.existe("Bob"));
    // The file goes without effacer being told. persoCourant then gives an empty name and does not
    // move on to Max.
    ASSERT_TRUE(stockage.remove(SauvegardePerso::fichier("Bob")));
    EXPECT_EQ(s.persos.persoCourant(), "");
}

TEST_F(SauvegardesTest, WorldsComeBackWholeOrNotAtAll)
{
    const Bytes entier = monde();
    s.mondes.sauver("w", entier, Bitmap(2, 2));
    EXPECT_EQ(*s.mondes.charger_sauvegarde("w"), entier);
    EXPECT_THAT(s.mondes.charger_carte("w")->cases, ElementsAre(0, 1));
    EXPECT_TRUE(s.mondes.charger_config("w")->contains("towns"));

    // Tries each length from no byte to one short of the whole, as a cut write could leave them;
    // neither the header nor the map may come out of a part.
    for (std::size_t taille = 0; taille < entier.size(); ++taille) {
        racine.put(SauvegardeMonde::fichier("w"), as_text(entier).substr(0, taille));
        EXPECT_FALSE(s.mondes.charger_config("w") || s.mondes.charger_carte("w")) << taille;
    }
    s.mondes.effacer("w");
    EXPECT_FALSE(s.mondes.peut_charger());
}

TEST_F(SauvegardesTest, AWorldIsOfferedOnlyWithALandThatAGameCanDraw)
{
    constexpr int COTE = messages::GrilleTerrain::COTE_MAX;
    // One side over the limit is enough for a refusal: COTE + 1 by 1 has far fewer cells than the
    // full square that is accepted. The limit acts on reading, since monde expects the oversized
    // grids to be written without complaint.
    const std::tuple<int, int, bool> terrains[] = {
        {COTE, COTE, true}, {COTE + 1, COTE + 1, false}, {COTE + 1, 1, false}, {1, COTE + 1, false}, {600, 600, false}};
    for (const auto& [largeur, hauteur, lisible] : terrains) {
        // Both sides are widened first, so that the product is not computed as an int.
        const std::size_t cases = static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur);
        racine.put(SauvegardeMonde::fichier("w"), as_text(monde({largeur, hauteur, std::vector<std::int8_t>(cases)})));
        EXPECT_EQ(static_cast<bool>(s.mondes.charger_config("w")), lisible) << largeur << " x " << hauteur;
    }
}

TEST_F(SauvegardesTest, AWorldShowsOnlyItsOwnPicture)
{
    // What a save cut short between the two leaves is a newer picture beside the world, or a picture alone.
    s.mondes.sauver("w", monde(), Bitmap(2, 2));
    ASSERT_TRUE(s.mondes.apercu_valide("w"));
    racine.put(SauvegardeMonde::apercu("cut"), "a picture without its world");
    EXPECT_FALSE(s.mondes.apercu_valide("cut"));
    EXPECT_THAT(s.mondes.lister(), ElementsAre("w"));

    const std::filesystem::path image = racine.path() / SauvegardeMonde::apercu("w");
    // Only the file time changes, not the content: one second more is enough for the picture no
    // longer to count as this world's own.
    std::filesystem::last_write_time(image, std::filesystem::last_write_time(image) + std::chrono::seconds(1));
    EXPECT_FALSE(s.mondes.apercu_valide("w"));

    // A save without a picture of the screen takes the old one away.
    s.mondes.sauver("w", monde(), Bitmap());
    EXPECT_FALSE(stockage.exists(SauvegardeMonde::apercu("w")));
    EXPECT_TRUE(s.mondes.existe("w"));
}

TEST_F(SauvegardesTest, TheStartRemovesOnlyWhatCutSavesLeft)
{
    s.mondes.sauver("w", monde(), Bitmap(2, 2));
    // Near misses that must stay: a picture of another type, a portrait without its hero,
    // temporary names whose inner extension is not one used by the saves, a file outside the saves
    // folder and a picture in a subfolder.
    const std::string gardes[] = {
        SauvegardeMonde::apercu("w"), "saves/worlds/w.jpg", "saves/characters/Bob.png", "saves/notes.txt.tmp",
        "saves/worlds/w.wld.bak.tmp", "elsewhere.sav.tmp",  "saves/worlds/mine/w.png"};
    // The first is a picture without a world of its name. The others are temporary files next to
    // names that saves do use, removed whether or not the final file exists.
    const std::string retires[] = {SauvegardeMonde::apercu("2026-1-1 (9'5'7)"),
                                   "saves/worlds/2026-1-1 (9'5'7).wld.tmp",
                                   "saves/worlds/w.png.tmp",
                                   "saves/characters/Bob.cha.tmp",
                                   "saves/characters/Bob.png.tmp",
                                   "saves/options.sav.tmp",
                                   "saves/gameOndrak.sav.tmp"};
    // The world's own picture is kept as saved: written again, it would be newer than its world.
    for (const auto& chemins : {std::span(gardes), std::span(retires)}) {
        for (const std::string& chemin : chemins) {
            if (!stockage.exists(chemin))
                racine.put(chemin, "x");
        }
    }
    s.nettoyer();
    for (const std::string& chemin : gardes)
        EXPECT_TRUE(stockage.exists(chemin)) << chemin;
    for (const std::string& chemin : retires)
        EXPECT_FALSE(stockage.exists(chemin)) << chemin;
    EXPECT_TRUE(s.mondes.apercu_valide("w"));
}

TEST_F(SauvegardesTest, PicturesAreWrittenAndReadWithinABound)
{
    s.persos.sauver_apercu("Bob", Bitmap(3 * COTE_IMAGE_MAX, 30));
    s.mondes.sauver("w", monde(), Bitmap(20, 2 * COTE_IMAGE_MAX));
    // The longer side comes down to COTE_IMAGE_MAX and the other follows in proportion: three
    // times too wide and 30 high gives 30 / 3 = 10, twice too tall and 20 wide gives 20 / 2 = 10.
    const std::pair<std::string, Vec2> ecrites[] = {{SauvegardePerso::image("Bob"), {COTE_IMAGE_MAX, 10}},
                                                    {SauvegardeMonde::apercu("w"), {10, COTE_IMAGE_MAX}}};
    for (const auto& [fichier, taille] : ecrites) {
        const Result<Bitmap> image = Bitmap::decode_bounded(*stockage.read(fichier), COTE_IMAGE_MAX);
        ASSERT_TRUE(image) << fichier;
        EXPECT_EQ(Vec2(image->width(), image->height()), taille) << fichier;
    }
    // One pixel too wide: decode takes it, while decode_bounded refuses it and does not shrink it.
    const Bytes grande = *Bitmap(COTE_IMAGE_MAX + 1, 1).encode_png();
    EXPECT_TRUE(Bitmap::decode(grande));
    EXPECT_FALSE(Bitmap::decode_bounded(grande, COTE_IMAGE_MAX));
}

TEST_F(SauvegardesTest, AFailedWriteIsReported)
{
    // With a plain file under the folder's name, nothing can be created beneath it, so the writes
    // fail on a real disk error.
    racine.put("saves", "a file where the folder should be");
    int echecs = 0;
    const auto compter = [&](const Result<>& ecrit) { echecs += ecrit ? 0 : 1; };
    s.mondes.sauver("w", monde(), {}, compter);
    s.persos.sauver("Bob", Json::object(), compter);
    s.options.sauver(compter);
    s.partie.sauver(compter);
    // The results reach the callbacks through the loop, so it has to settle before they are
    // counted: one failure for each of the four saves.
    clock.settle();
    EXPECT_EQ(echecs, 4);
    EXPECT_FALSE(s.persos.creer("Bob", "nain", "", ""));
    EXPECT_THAT(s.mondes.lister(), IsEmpty());
}

TEST_F(SauvegardesTest, TheAchievementIsTwoBytes)
{
    s.succes.definir_campagneTerminee(true);
    EXPECT_THAT(*stockage.read(Succes::NOM_FICHIER), ElementsAre(1, 1));
    // Two bytes are needed and the first must not be 0; a 7 in second place does no harm. The last
    // content is a list of characters because a literal would end at its zero byte.
    const std::pair<std::string, bool> fichiers[] = {{"\1\7", true}, {"\1", false}, {"", false}, {{0, 1}, false}};
    for (const auto& [contenu, terminee] : fichiers) {
        racine.put(Succes::NOM_FICHIER, contenu);
        s.succes.charger();
        EXPECT_EQ(s.succes.campagneTerminee(), terminee);
    }
}

} // namespace
