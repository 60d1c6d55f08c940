/*
 * Plays the whole program through its menus, games, saves and end panels, and checks the texts on
 * show, the music and the files left in storage. A test builds its own Application, prepares
 * storage or content, and then starts it. Two tests lay a read-only or a full mount over the
 * storage folder; they first need a mount namespace of their own, and skip where none can be had.
 * Time is simulated and counted in milliseconds, so minutes of play are steps of the clock.
 */
#include "application/Application.h"

#include "platform/controls/Screen.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/dialogue/Dialogue.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tarvel::application {
namespace {

using audio::Musiques;
using testing::HasSubstr;

constexpr double MINUTE = 60'000;

// Starts the program too, so regler and changes to the content have to come before it.
void lancer_partie(Application& jeu)
{
    jeu.demarrer();
    jeu.toucher("screens.mainMenu.customGame");
    jeu.jouer("screens.customGame.playButton");
}

/// Gives this process a mount table of its own, the one place where even root cannot write to a folder made
/// read-only. False where the machine forbids it, or once threads have started.
bool montages_a_soi()
{
    // Read before unshare: inside a new user namespace that has no map yet, these calls would
    // return the overflow id and not the caller's own.
    const uid_t utilisateur = getuid();
    const gid_t groupe = getgid();
    // A mount namespace alone takes privileges. An ordinary user can have one by asking for a user
    // namespace in the same call, which gives the process full capabilities inside it.
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
        // this comes first. Each stream is a temporary that closes at the end of its statement, so
        // one write is done before the next begins.
        std::ofstream("/proc/self/setgroups") << "deny";
        // Maps id 0 inside to the caller's own id outside, over a range of one: for user 1000 the
        // line reads "0 1000 1".
        std::ofstream("/proc/self/uid_map") << "0 " << utilisateur << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << groupe << " 1";
    }
    // Else the mounts below would show in the machine's own table too.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// Lays the folder read-only over itself until this dies.
class LectureSeule {
public:
    // It takes two mounts, because a first bind mount ignores the read-only flag and a remount of
    // that bind is what sets it. A failure does not throw: pose tells whether both steps worked.
    explicit LectureSeule(std::filesystem::path dossier) : _dossier(std::move(dossier))
    {
        // A mount made in a user namespace must keep the flags that it inherits.
        struct statvfs etat {};
        // The structure starts zeroed, so if this call fails no flag is carried over.
        statvfs(_dossier.c_str(), &etat);
        unsigned long drapeaux = MS_REMOUNT | MS_BIND | MS_RDONLY;
        // statvfs reports ST_ bits while mount takes MS_ bits, so they are translated pair by
        // pair. A folder on a file system mounted nosuid and nodev adds those two flags to the
        // three above.
        for (const auto& [st, ms] : {std::pair{ST_NOSUID, MS_NOSUID},
                                     {ST_NODEV, MS_NODEV},
                                     {ST_NOEXEC, MS_NOEXEC},
                                     {ST_NOATIME, MS_NOATIME},
                                     {ST_NODIRATIME, MS_NODIRATIME},
                                     {ST_RELATIME, MS_RELATIME}})
            drapeaux |= (etat.f_flag & st) ? ms : 0;
        _pose = mount(_dossier.c_str(), _dossier.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // Skipped when the bind failed, since there would be no mount on the folder to change.
        _pose = _pose && mount(nullptr, _dossier.c_str(), nullptr, drapeaux, nullptr) == 0;
    }
    // A copy would detach the same folder a second time when destroyed.
    LectureSeule(const LectureSeule&) = delete;
    LectureSeule& operator=(const LectureSeule&) = delete;
    // The lazy detach takes the mount off the folder at once, even while a file under it is still
    // open.
    ~LectureSeule() { umount2(_dossier.c_str(), MNT_DETACH); }

    bool pose() const { return _pose; }

private:
    std::filesystem::path _dossier;
    bool _pose = false;
};

/// Every file below the folder with its bytes.
std::map<std::string, Bytes> contenus(const std::filesystem::path& dossier)
{
    // Keys are relative to the folder, so two maps taken at different moments compare equal
    // exactly when the names and bytes are the same.
    std::map<std::string, Bytes> fichiers;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier))
        if (entree.is_regular_file())
            fichiers[std::filesystem::relative(entree.path(), dossier).string()] = *read_file(entree.path());
    return fichiers;
}

/// Lays a small folder in memory over the folder, holding a copy of what it held, and fills it to the last byte until
/// this dies.
class DisquePlein {
public:
    explicit DisquePlein(std::filesystem::path dossier) : _dossier(std::move(dossier))
    {
        // Taken before the mount, which hides the files that the folder holds on the real disk.
        const std::map<std::string, Bytes> avant = contenus(_dossier);
        _pose = mount("tarvel-test", _dossier.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m") == 0;
        // Once one copy fails _pose stays false, and the remaining files are skipped.
        for (const auto& [chemin, octets] : avant)
            _pose = _pose && write_file(_dossier / chemin, octets);
        std::ofstream lest(_dossier / "lest", std::ios::binary);
        const std::string bloc(4096, 'x');
        // Each 4096-byte block is flushed at once, so that a full disk fails the stream and ends
        // the loop; 4 MiB has room for at most 1024 of them. _pose is tested first, as without the
        // mount these writes would go on into the real disk.
        while (_pose && lest.write(bloc.data(), static_cast<std::streamsize>(bloc.size())) && lest.flush()) {
        }
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;
    ~DisquePlein() { umount2(_dossier.c_str(), MNT_DETACH); }

    bool pose() const { return _pose; }

private:
    std::filesystem::path _dossier;
    bool _pose = false;
};

/// Whether a message ending in the text under that key is on show.
bool dit(Application& jeu, std::string_view cle)
{
    // Where affiche wants the whole text to be equal, this also accepts a message that has
    // something in front.
    const std::string texte = jeu.services().langues.texte(cle);
    return std::ranges::any_of(jeu.find_all<TextField>(),
                               [&texte](const TextField* champ) { return champ->text().ends_with(texte); });
}

// Returned by value, so a position noted earlier stays put while the hero moves on.
Vec2 place_du_heros(Application& jeu)
{
    return jeu.scene().persos->joueur()->position();
}

/// How far the hero goes in a second when sent away.
double marcher(Application& jeu)
{
    // The target lies 300 units to the right, and the result is the straight line covered after
    // 1000 ms, so a hero who stands still gives 0.
    const Vec2 depart = place_du_heros(jeu);
    jeu.scene().protocole->messageJoueurDeplacer.send({0, depart.x + 300, depart.y});
    jeu.advance(1000);
    return distance(depart, place_du_heros(jeu));
}

/// Plays on, passing every dialogue, until the end panel shows that text.
bool jouer_jusqua(Application& jeu, std::string_view cle, double minutes)
{
    // ecoule counts simulated time: with minutes at 5 the loop takes at most 300 steps of one
    // second, then gives up. The text is tested before each step, so play stops soon after it
    // shows.
    for (double ecoule = 0; ecoule < minutes * MINUTE && !jeu.affiche(cle); ecoule += 1000) {
        if (!jeu.find_all<jeuVue::Dialogue>().empty())
            jeu.tap(Vec2{640, 690});
        jeu.advance(1000);
    }
    // The text is looked up again two seconds later, so the result tells that it stays and not
    // merely that it appeared.
    jeu.advance(2000);
    return jeu.affiche(cle);
}

TEST(Demarrage, EndsOnTheHomeScreenWithTheSettingsApplied)
{
    // Storage holds the hero and the two set-ups but no options, so full screen and the volume of
    // 0.2 are what the program uses when nothing was saved.
    Application jeu({.language = "fr"});
    jeu.demarrer();
    EXPECT_FALSE(jeu.programme().prechargement_affiche());
    EXPECT_EQ(jeu.services().langues.texte("screens.mainMenu.campaign"), "Campagne");
    EXPECT_TRUE(jeu.window.full_screen());
    EXPECT_THAT(jeu.mixer.tracks.at(0).string(), HasSubstr("/intro/"));
    EXPECT_EQ(jeu.mixer.musicVolume, 0.2);

    jeu.toucher("screens.mainMenu.quitButton");
    EXPECT_TRUE(jeu.window.exiting());
}

TEST(Demarrage, NamesWhatIsMissing)
{
    // Each pair is a path to take out of the private copy of the content, and a word that the
    // failure message has to contain.
    const std::pair<const char*, const char*> manques[] = {
        {"languages/EN.js", "languages/EN.js"}, {"data/grounds", "ground"}, {"data/people", "playable race"}};
    for (const auto& [retire, nomme] : manques) {
        Application jeu;
        std::filesystem::remove_all(jeu.contenu().path() / retire);
        // A failed start is reported through echec and not thrown, so demarrer still returns the
        // program here.
        EXPECT_THAT(jeu.demarrer().echec(), HasSubstr(nomme));
        EXPECT_TRUE(jeu.window.exiting());
    }
}

TEST(Parties, TheBaseEditionPlaysSavesAndResumesInFrench)
{
    Application jeu({.language = "fr"});
    // Taking this folder away is what makes it the base edition. The constructor wrote a set-up
    // for both editions, so the file name checked below shows which one was picked.
    std::filesystem::remove_all(jeu.contenu().path() / "ondrak");
    lancer_partie(jeu);
    EXPECT_EQ(jeu.services().sauvegardes.partie.fichier(), "saves/game.sav");
    EXPECT_EQ(jeu.services().musiques.categorieEnCours(), Musiques::JEU);
    EXPECT_GT(marcher(jeu), 20);
    // The hero gets eight more seconds to come to rest, since a position noted in mid-walk could
    // differ from the one that goes into the save.
    jeu.advance(8000);
    const Vec2 arrivee = place_du_heros(jeu);

    jeu.choisir_en_pause("game.options.saveGame");
    jeu.choisir_en_pause("game.options.quitGame");
    jeu.attendre_menus();
    EXPECT_TRUE(jeu.affiche("screens.customGame.settingWaves"));
    EXPECT_EQ(jeu.services().musiques.categorieEnCours(), Musiques::MENU);

    // Quitting came back to the custom game screen, so one step back is needed to reach the main
    // menu and its load button.
    jeu.key(Key::BACK);
    jeu.advance(1000);
    jeu.toucher("screens.mainMenu.loadGame");
    jeu.jouer("screens.loadGame.playButton");
    EXPECT_LT(distance(place_du_heros(jeu), arrivee), 2);
}

TEST(Parties, AWonMissionOpensTheNext)
{
    // The first mission without its lessons, which the scripted player of the headless tests goes through.
    Application jeu;
    const std::string fichier = "missions/campaign1/mission1/mission.js";
    // The mission is the value of the file's first member. That member's key is used again after
    // the victory, as the name under which the hero's file records it.
    Json mission = *json::parse_object(read_file(jeu.contenu().path() / fichier));
    Json& evenements = mission.front()["config"]["events"];
    // Drops the first event of the first group only. The rest stays, and the check for a dialogue
    // below relies on it.
    evenements[0]["events"].erase(0);
    // One wave, starting from number 0, lets the victory come within the five minutes allowed
    // below.
    mission.front()["config"]["waves"].update({{"first", 0}, {"count", 1}});
    jeu.contenu().put(fichier, mission.dump());

    jeu.demarrer();
    jeu.toucher("screens.mainMenu.campaign");
    jeu.jouer("screens.campaign.playButton");
    EXPECT_FALSE(jeu.find_all<jeuVue::Dialogue>().empty());
    ASSERT_TRUE(jouer_jusqua(jeu, "game.end.victory", 5));
    EXPECT_EQ(jeu.services().musiques.categorieEnCours(), Musiques::GAGNE);
    jeu.toucher("game.end.quitButton");
    jeu.attendre_menus();
    EXPECT_EQ(jeu.heros()["missions"], (Json{{mission.begin().key(), 1}}));

    // The campaign screen is on show again, and the same button now leads to the following
    // mission, which the map's name proves.
    jeu.jouer("screens.campaign.playButton");
    EXPECT_THAT(json::text(jeu.scene().config["land"], "map"), HasSubstr("mission2"));
}

TEST(Parties, ASkirmishIsWonAgainstAWeakRival)
{
    Application jeu;
    // Three characters face a single one, which keeps the fight one-sided.
    jeu.regler(R"({"towns": [{"characters": 3}, {"characters": 1, "equip": 1}], "land": {"ressources": 10}})");
    jeu.demarrer();
    jeu.toucher("screens.mainMenu.skirmish");
    jeu.jouer("screens.customGame.playButton");
    for (int essai = 0; essai < 20 && !jeu.affiche("game.end.victorySkirmish"); ++essai) {
        // Ids 0 to 2 stand for the three characters of the first town. The order is given again
        // every five seconds, for at most 20 rounds or 100 simulated seconds.
        for (int id = 0; id < 3; ++id)
            jeu.scene().protocole->messageJoueurAttaquerEnnemiProche.send({id});
        jeu.advance(5000);
    }
    EXPECT_TRUE(jeu.affiche("game.end.victorySkirmish"));
}

TEST(Parties, ALoneHeroFallsToAHorde)
{
    Application jeu;
    // One character without resources meets 20 monsters from the first wave on, so the defeat
    // falls within the limit below.
    jeu.regler(R"({"town": {"characters": 1}, "waves": {"first": 0, "nbMonsters": 20}, "land": {"ressources": 0}})");
    lancer_partie(jeu);
    ASSERT_TRUE(jouer_jusqua(jeu, "game.end.defeat", 5));
    EXPECT_EQ(jeu.services().musiques.categorieEnCours(), Musiques::PERDU);
    jeu.toucher("game.end.quitButton");
    jeu.attendre_menus();
}

TEST(Parties, ClosingTheWindowSavesTheHero)
{
    Application jeu;
    lancer_partie(jeu);
    // The file put in place by the constructor has just a race and a level, so finding this member
    // later proves that the program wrote the hero.
    ASSERT_FALSE(jeu.heros().contains("caracs"));
    jeu.window.exit();
    jeu.programme().terminer();
    EXPECT_TRUE(jeu.heros().contains("caracs"));
    EXPECT_FALSE(jeu.mixer.musicPlaying);
}

TEST(Parties, AHeroWhoseFileBreaksGetsAMessageAndKeepsTheFile)
{
    Application jeu;
    jeu.demarrer();
    jeu.toucher("screens.mainMenu.customGame");
    // The file is sound at start-up and breaks once the menu is open, so it is the press on the
    // play button that meets it.
    jeu.stockage.put("saves/characters/Ada.cha", "{");
    // Not jouer, which would throw because no game comes up.
    jeu.toucher("screens.customGame.playButton");
    jeu.attendre_menus();
    EXPECT_EQ(jeu.find_all<ecrans::Erreur>().size(), 1U);
    // The broken text has to stay as it was, and not be replaced by a new hero.
    EXPECT_EQ(*jeu.services().files.storage.read_text("saves/characters/Ada.cha"), "{");

    // The same when the file breaks between the menus' own check and the start.
    jeu.key(Key::BACK);
    const Json config = Json::parse(R"({"persos": [{"name": "Ada"}]})");
    // Sends the start event from a screen directly, past the check that the play button makes, so
    // the start itself has to cope with the file.
    jeu.find_all<Screen>().at(0)->emit(commun::ConfigEvent::JEU, {config});
    jeu.attendre_menus();
    EXPECT_EQ(jeu.find_all<ecrans::Erreur>().size(), 1U);
    EXPECT_TRUE(jeu.affiche("screens.customGame.playButton"));
}

TEST(Parties, AWorldThatCannotBeWrittenIsNotCalledSaved)
{
    Application jeu;
    // Nothing can be created below a path that is a plain file, so the world's save fails even for
    // root and without a mount.
    jeu.stockage.put("saves/worlds", "a file where the folder should be");
    lancer_partie(jeu);
    jeu.choisir_en_pause("game.options.saveGame");
    EXPECT_FALSE(dit(jeu, "game.messages.saveGame"));
    EXPECT_TRUE(dit(jeu, "game.errors.saveWorld"));
}

TEST(Parties, AReadOnlyStorageFolderChangesNoFileAndSaysSo)
{
    // Comes before the Application, because a process with more than one thread is refused a new
    // user namespace.
    if (!montages_a_soi())
        GTEST_SKIP() << "This machine gives no mount table of one's own, where a folder can be made read-only.";
    Application jeu;
    lancer_partie(jeu);
    // A first save on the writable folder shows that the message does appear when all goes well,
    // which gives its absence later a meaning.
    jeu.choisir_en_pause("game.options.saveGame");
    ASSERT_TRUE(dit(jeu, "game.messages.saveGame"));
    // A minute lets the first message go, so that the check after the second save cannot take it
    // for a new one.
    jeu.advance(MINUTE);
    ASSERT_FALSE(dit(jeu, "game.messages.saveGame"));

    // Declared after jeu and so destroyed before it: the mount is off again when the storage
    // folder's own destructor runs.
    const LectureSeule verrou(jeu.stockage.path());
    ASSERT_TRUE(verrou.pose());
    const std::map<std::string, Bytes> avant = contenus(jeu.stockage.path());
    // Guards the comparison at the end, which two empty maps would pass as well.
    ASSERT_TRUE(avant.contains("saves/characters/Ada.cha"));
    jeu.choisir_en_pause("game.options.saveGame");
    EXPECT_FALSE(dit(jeu, "game.messages.saveGame"));
    EXPECT_TRUE(dit(jeu, "game.errors.saveWorld"));
    // Closing saves the hero too, so this path also has to leave the files as they were.
    jeu.window.exit();
    jeu.programme().terminer();
    EXPECT_EQ(contenus(jeu.stockage.path()), avant);
}

TEST(Parties, AFullStorageFolderIsToldOfEvenOnceTheGameIsGone)
{
    if (!montages_a_soi())
        GTEST_SKIP() << "This machine gives no mount table of one's own, where a small folder can be filled.";
    Application jeu;
    lancer_partie(jeu);
    // Filled only now, so that start-up and the launch of the game still had a folder with room.
    const DisquePlein plein(jeu.stockage.path());
    ASSERT_TRUE(plein.pose());
    // This includes the filler file, so the last comparison covers the whole small disk.
    const std::map<std::string, Bytes> avant = contenus(jeu.stockage.path());

    // Pairs a button with the error that it has to bring up. The order counts: the first leaves
    // the running game, and the others start from the custom game screen that this returns to.
    const std::pair<const char*, const char*> essais[] = {
        {"game.options.quitGame", "game.errors.saveCharacter"},
        {"screens.settingWaves.validateButton", "game.errors.saveSetUp"},
        {"options.validateButton", "game.errors.saveSettings"},
        {"screens.customizeCharacter.validateButton", "game.errors.saveCharacter"},
    };
    for (const auto& [bouton, erreur] : essais) {
        // True in the first round only, as no later one starts a game.
        if (jeu.en_jeu()) {
            jeu.choisir_en_pause(bouton);
            jeu.attendre_menus();
        } else if (std::string_view(bouton).starts_with("screens.customize")) {
            jeu.toucher("screens.customGame.selectCharacter");
            jeu.toucher("screens.selectCharacter.customizeButton");
            // The choice of hero could not be kept either, and said so.
            EXPECT_TRUE(dit(jeu, "game.errors.saveSetUp"));
            // Closes that error, so the one expected at the end of the round comes from the
            // validate button.
            jeu.key(Key::BACK);
            jeu.toucher(bouton);
            jeu.advance(1000);
        } else {
            // The prefix tells the two remaining buttons apart, and with them the screen that has
            // to be opened first.
            jeu.toucher(std::string_view(bouton).starts_with("options") ? "screens.customGame.optionButton"
                                                                        : "screens.customGame.settingWaves");
            jeu.toucher(bouton);
            jeu.advance(1000);
        }
        EXPECT_TRUE(dit(jeu, erreur)) << bouton;
        // Closes the error, so the next round starts from the same screen and cannot find this
        // message again.
        jeu.key(Key::BACK);
        jeu.advance(1000);
    }
    EXPECT_EQ(contenus(jeu.stockage.path()), avant);
}

TEST(Parties, AnAutosavePeriodIsUsedAsTheFileHasItFromAMinuteUp)
{
    struct Cas {
        const char* periode;
        bool sauveA14Minutes;
        bool sauveA16Minutes;
    };
    // 15 is offered by no settings screen, and 0.001 would make the game save without pause.
    for (const auto& [periode, sauveA14Minutes, sauveA16Minutes] :
         {Cas{"0.001", false, false}, Cas{"15", false, true}, Cas{"5", true, true}}) {
        Application jeu;
        jeu.stockage.put("saves/options.sav", std::string(R"({"game": {"saveWorld": )") + periode + "}}");
        lancer_partie(jeu);
        const auto sauves = [&jeu] { return jeu.services().sauvegardes.mondes.lister(); };
        const std::vector<std::string> automatique{jeu.services().langues.texte("game.messages.autoSaveFile")};
        jeu.advance(14 * MINUTE);
        // A period of 5 has come round more than once by now, yet one name is expected, so an
        // automatic save takes the place of the one before.
        EXPECT_EQ(sauves(), sauveA14Minutes ? automatique : std::vector<std::string>{}) << periode;
        jeu.advance(2 * MINUTE);
        EXPECT_EQ(sauves(), sauveA16Minutes ? automatique : std::vector<std::string>{}) << periode;
    }
}

TEST(Demarrage, ClearsWhatASaveCutShortLeft)
{
    Application jeu;
    const char* restes[] = {"saves/worlds/2026-1-1 (9'5'7).wld.tmp", "saves/characters/Ada.cha.tmp"};
    for (const char* reste : restes)
        jeu.stockage.put(reste, "cut");
    // No .wld file goes with this picture, so it must not count as a world that can be loaded.
    jeu.stockage.put("saves/worlds/2026-1-1 (9'5'7).png", "a picture without its world");
    jeu.demarrer();
    for (const char* reste : restes)
        EXPECT_FALSE(std::filesystem::exists(jeu.stockage.path() / reste)) << reste;
    EXPECT_FALSE(jeu.services().sauvegardes.mondes.peut_charger());
    // Clearing the .tmp file must leave the hero's real file alone.
    EXPECT_TRUE(jeu.services().sauvegardes.persos.existe("Ada"));
}

TEST(Parties, OnlyOffTheDesktopDoFocusAndASecondFingerCount)
{
    // bureau also serves as the expected value: after the window loses focus, hero and music go on
    // when it is true and stop when it is false.
    for (const bool bureau : {true, false}) {
        Application jeu({.desktop = bureau});
        jeu.regler(R"({"town": {"characters": 1}, "land": {"ressources": 0}})");
        lancer_partie(jeu);
        jeu.window.emit(WindowEvent::DEACTIVATE);
        EXPECT_EQ(marcher(jeu) > 0, bureau);
        EXPECT_EQ(jeu.mixer.musicPlaying, bureau);
        jeu.window.emit(WindowEvent::ACTIVATE);
        EXPECT_GT(marcher(jeu), 0);
        EXPECT_TRUE(jeu.mixer.musicPlaying);

        // Two fingers down together are one tap on the desktop, and the start of a pinch elsewhere.
        jeu.advance(8000);
        const Vec2 repos = place_du_heros(jeu);
        // The fingers go down 10 units apart and lift without moving. On the desktop this sends
        // the hero off, elsewhere he has to stay at the place noted above.
        jeu.pointers({{1, TouchPhase::BEGAN, {300, 300}}, {2, TouchPhase::BEGAN, {310, 300}}});
        jeu.pointers({{1, TouchPhase::ENDED, {300, 300}}, {2, TouchPhase::ENDED, {310, 300}}});
        jeu.advance(1000);
        EXPECT_EQ(place_du_heros(jeu) != repos, bureau);

        const double zoom = jeu.scene().zoneJeu->scale_x();
        jeu.pointers({{1, TouchPhase::BEGAN, {600, 300}}, {2, TouchPhase::BEGAN, {680, 300}}});
        // The gap between the fingers grows from 80 to 120, 160 and then 200 units, which has to
        // enlarge the view in both cases.
        for (const double ecart : {20, 40, 60}) {
            jeu.pointers({{1, TouchPhase::MOVED, {600 - ecart, 300}}, {2, TouchPhase::MOVED, {680 + ecart, 300}}});
            jeu.advance(300);
        }
        EXPECT_GT(jeu.scene().zoneJeu->scale_x(), zoom);
    }
}

} // namespace
} // namespace tarvel::application
