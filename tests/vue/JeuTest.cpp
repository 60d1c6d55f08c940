/*
 * Takes a whole game through the view, from loading to quitting, with the test standing in for the
 * simulation. A start goes through lancer, which loads the content and sends it out, then
 * creer_joueur, which brings the hero and lets play begin; jouer goes straight to a game in play.
 * From there envoyer and ecrire feed what the simulation would say, recus drains what the view
 * sent, and advance or step makes time pass. Quitting waits for the hero to come back through
 * rendre_joueur before the game is over.
 */
#include "Banc.h"
#include "platform/core/Log.h"
#include "platform/display/PushButton.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "tarvel/jeuVue/RectangleSelection.h"
#include "tarvel/jeuVue/climat/Climat.h"
#include "tarvel/jeuVue/dialogue/Dialogue.h"
#include "tarvel/jeuVue/effets/Effet.h"
#include "tarvel/jeuVue/hote/SauvegardeJeu.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCompetence.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/JaugeCaracteristiqueCercle.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInfos.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/InfosEvent.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"
#include "tarvel/jeuVue/iu/messages/MessageImportant.h"
#include "tarvel/jeuVue/terrain/Terrain.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvel::jeuVue {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class JeuTest : public Banc {
protected:
    sauvegardes::Sauvegardes& fichiers() { return services().sauvegardes; }
    std::string texte(std::string_view cle) { return services().langues.texte(cle); }
    const std::string& musique() { return services().musiques.categorieEnCours(); }
    void evenement(std::string_view json) { envoyer(p->messageEvenement, Json::parse(json)); }

    // The flush waits for the pending writes; the frame after it lets their outcome reach the
    // screen before the test looks.
    void finir_ecritures()
    {
        services().files.storage.flush();
        step();
    }

    // The hero is handed back first, because the end of a game waits for him. A start that fails
    // must leave the loading picture gone, the reason in echec and no character file.
    void attendre_echec(std::string_view cle)
    {
        rendre_joueur();
        EXPECT_TRUE(termine);
        EXPECT_FALSE(prechargement);
        EXPECT_EQ(jeu->echec(), texte(cle));
        EXPECT_FALSE(fichiers().persos.existe("Ada"));
    }
};

TEST_F(JeuTest, TheStartFeedsTheSimulationAndResumesItOnceTheInterfaceIsUp)
{
    // "unknown" matches no record, so a single record, the hut, is held back: hence the count of
    // nbDonnees() - 1 below.
    config["forbidden"] = {"hut", "unknown"};
    config["persos"][0]["face"] = Json::parse(R"({"hat": {"file": "data/hat/b.png", "color": 65280}})");
    lancer();

    const auto fiches = recus(p->messageDonnee);
    const auto demarrage = recus(p->messageJeuDemarrer);
    ASSERT_THAT(demarrage, SizeIs(1));
    EXPECT_EQ(std::ssize(fiches), services().chargement.nbDonnees() - 1);
    EXPECT_EQ(demarrage[0].nbDonnees, std::ssize(fiches));
    EXPECT_EQ(recus(p->messageDonneeTerrain).at(0).donnee.largeur, 64);
    Json complete = demarrage[0].config;
    // Files and colours have become indices, in the order of the record's pictures: body file 0,
    // no cape (-1), then hat b.png as file 1 with 65280 as colour 1.
    EXPECT_EQ(complete["persos"][0]["apparence"], Json::parse(R"([{"f": 0}, {"f": -1}, {"f": 1, "c": 1}])"));
    // The site's place comes from the black pixel at (10, 5) of the map picture.
    EXPECT_EQ(complete["towns"][0]["x"], 10);
    EXPECT_EQ(complete["towns"][0]["soldiersLimit"], 50);
    EXPECT_EQ(complete["waves"]["monstersLimit"], 100);

    // A change of focus during loading must not start the simulation early: the resume message
    // waits for the hero and the interface.
    jeu->pause();
    jeu->reprendre();
    EXPECT_THAT(recus(p->messageJeuReprendre), IsEmpty());
    EXPECT_TRUE(prechargement);

    creer_joueur();
    EXPECT_FALSE(prechargement);
    EXPECT_THAT(recus(p->messageJeuReprendre), SizeIs(1));
    EXPECT_THAT(recus(p->messageJoueurActualiser), SizeIs(1));
    EXPECT_EQ(iu().chargee().fenetreRessources->quantite_ressource("wood"), 5);
    EXPECT_TRUE(bat());
}

TEST_F(JeuTest, TheLandPaintsWhatTheCameraShowsThenWhereItHeadsThenTheRestNearestFirst)
{
    // At this quality the land has two picture pixels for one world pixel, which is why positions
    // are halved further down.
    services().graphismes.qualiteTerrain = 2;
    // Play begins on painted land: a painter too slow to have painted the hero's surroundings by the time the
    // interface is up holds the loading picture a few frames more.
    double lent = 0;
    const Object temoin;
    // The terrain is created inside lancer, so its clock can be replaced only from a frame
    // listener. The variable lent leaves 0 at the first reading, which stops the listener from
    // setting the clock again.
    loop.on(FrameEvent::FRAME, temoin, [&] {
        if (jeu->scene() && jeu->scene()->terrain && lent == 0)
            jeu->scene()->terrain->regler_horloge([&lent] { return lent += 5; });
    });
    lancer();
    loop.off(temoin);
    ASSERT_FALSE(scene().terrain->dessine());
    creer_joueur();
    EXPECT_TRUE(prechargement);
    EXPECT_FALSE(scene().terrain->vue_peinte());
    EXPECT_THAT(recus(p->messageJeuReprendre), IsEmpty());
    // The second condition ends the loop even if the loading picture stayed up by mistake.
    while (prechargement && !scene().terrain->dessine())
        step();
    // Play waits for the land in view and not for the whole map, so the painting is still going on
    // here.
    EXPECT_TRUE(scene().terrain->vue_peinte());
    EXPECT_FALSE(scene().terrain->dessine());
    EXPECT_THAT(recus(p->messageJeuReprendre), SizeIs(1));

    // The same land again, on a clock that each reading moves on by 5 ms, so that a frame's share paints two squares
    // of 256 picture pixels (128 world pixels).
    const auto terrain = std::make_shared<Terrain>(services(), scene().terrain->carte());
    terrain->devoiler();
    double temps = 0;
    terrain->regler_horloge([&temps] { return temps += 5; });
    // Squares are added in the order in which they are painted, so the list of children is also
    // the painting order.
    const auto carres_montres = [&terrain] {
        std::vector<Vec2> coins;
        for (const auto& image : terrain->children())
            coins.push_back(image->position() / 2);
        return coins;
    };

    // The camera shows a strip across the edge of the two pictures, and heads for a square near the top left.
    terrain->viser({1000, 300, 100, 50}, {200, 100, 100, 100});
    // The view spans x = 1000 to 1100 and y = 300 to 350. On a grid of 128 it touches the columns
    // at 896 and 1024 and the row at 256: two squares, one frame's share.
    step();
    EXPECT_THAT(carres_montres(), ElementsAre(Vec2{896, 256}, Vec2{1024, 256}));
    // The square aimed at has its centre at (250, 150). The four squares it touches come by the
    // distance of their own centres: (192, 192) is about 72 away, (320, 192) about 82, then 104
    // and 111.
    step(2);
    EXPECT_THAT(carres_montres(), ElementsAre(Vec2{896, 256}, Vec2{1024, 256}, Vec2{128, 128}, Vec2{256, 128},
                                              Vec2{128, 0}, Vec2{256, 0}));
    // Then outward from there; and what the camera comes to show, as it moves, comes before everything else.
    step();
    EXPECT_THAT(carres_montres(), SizeIs(8));
    // Its centre (192, 320) is about 180 from the aim, closer than that of (0, 128) at about 191.
    EXPECT_EQ(carres_montres()[6], (Vec2{128, 256}));
    terrain->viser({1900, 900, 20, 20}, {1900, 900, 20, 20});
    step();
    // The new view at (1900, 900) falls in column 14 and row 7: 14 x 128 = 1792 and 7 x 128 = 896.
    EXPECT_EQ(carres_montres()[8], (Vec2{1792, 896}));

    // On a clock that stands still a single frame paints the rest, and each picture shows whole.
    terrain->regler_horloge([] { return 0.0; });
    step();
    EXPECT_TRUE(terrain->dessine());
    // Once complete, the squares give way to two large pictures that split the 2048 points of the
    // map at 1024.
    EXPECT_THAT(carres_montres(), UnorderedElementsAre(Vec2{0, 0}, Vec2{1024, 0}));
    EXPECT_EQ(terrain->bounds(), (Rect{0, 0, 2048, 1024}));
}

// A map may go without its brightness mask; one that is there but cannot be read is named in the log.
TEST_F(JeuTest, AMaskThatIsThereButCannotBeReadIsToldOfAndTheLandIsDrawnWithoutIt)
{
    const std::string carte = "maps/1/plain.png";
    const std::string masque = "maps/1/masks/plain.png";
    struct Cas {
        const char* nom;
        std::function<void()> poser;
        bool signale;
    };
    // The cases share one folder and run in order: the last removes the file that the second has
    // damaged.
    const Cas cas[] = {
        {"a mask that is read", [&] { contenu.dessiner(masque, Bitmap(64, 32, opaque(0x808080))); }, false},
        {"a damaged mask", [&] { contenu.put(masque, "damaged"); }, true},
        {"no mask", [&] { std::filesystem::remove(contenu.path() / masque); }, false},
    };
    const auto refus = testing::Contains(testing::HasSubstr(fmt::format("Mask {} refused", masque)));
    for (const Cas& un : cas) {
        SCOPED_TRACE(un.nom);
        un.poser();
        // The journal is declared before the redirection that writes to it, so it is destroyed
        // after it.
        std::vector<std::string> journal;
        const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
        Result<Carte> plan = Carte::depuis_fichier(services().files.application, carte,
                                                   services().chargement.donneesTerrains, loop.random());
        ASSERT_TRUE(plan);
        const auto terrain = std::make_shared<Terrain>(services(), *std::move(plan), carte);
        // With a clock that stands still, a frame's time is not used up, so one step paints the
        // whole land, mask included.
        terrain->regler_horloge([] { return 0.0; });
        step();
        EXPECT_TRUE(terrain->dessine());
        if (un.signale) {
            EXPECT_THAT(journal, refus);
        } else {
            EXPECT_THAT(journal, testing::Not(refus));
        }
    }
}

TEST_F(JeuTest, AMapThatCannotBeReadEndsTheStart)
{
    // This picture is readable but lies in the storage folder. The path climbs out of maps and out
    // of the content folder, which works because the two temporary folders are neighbours; the map
    // must be refused all the same.
    storage.put("outside.png", as_text(*Bitmap(8, 8).encode_png()));
    contenu.put("maps/1/damaged.png", "no picture");
    const std::string dehors = "../../" + storage.path().filename().string() + "/outside.png";
    for (const std::string& carte : {std::string("1/missing.png"), std::string("1/damaged.png"), dehors}) {
        fichiers().partie.data["land"]["map"] = carte;
        lancer();
        attendre_echec("game.errors.map");
    }
}

TEST_F(JeuTest, AWorldOrAnInterfaceThatFailsEndsTheStart)
{
    lancer();
    envoyer(p->messageJeuEchec, {});
    attendre_echec("game.errors.world");

    lancer();
    // Here the simulation says nothing at all: the start gives up within 62 seconds.
    advance(62'000);
    attendre_echec("game.errors.world");

    // The interface is built when the hero arrives, so its missing file shows up at creer and not
    // at lancer. The file stays missing for the last case, which ends earlier, on the saved world.
    std::filesystem::remove(contenu.path() / "interface/interface.xml");
    lancer();
    creer({.id = 0, .race = "human"});
    attendre_echec("game.errors.interface");

    std::vector<std::string> journal;
    {
        const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
        config["world"] = "gone";
        lancer();
        attendre_echec("game.errors.savedWorld");
    }
    // The world that is refused is named, with the reason.
    EXPECT_THAT(journal, testing::Contains(testing::HasSubstr(fmt::format(
                             "world {} refused: Cannot read", sauvegardes::SauvegardeMonde::fichier("gone")))));
}

// There are two separate holds, the panel's and that of pause() and reprendre(). Releasing the
// second while the panel is still open must neither run the game nor send a resume.
TEST_F(JeuTest, TheGameRunsOnlyWhenNeitherThePanelNorTheFocusHoldsIt)
{
    jouer();
    recus(p->messageJeuReprendre);
    iu().emit(iu::IUEvent::PAUSE);
    jeu->pause();
    jeu->reprendre();
    EXPECT_FALSE(bat());
    EXPECT_THAT(recus(p->messageJeuReprendre), IsEmpty());

    iu().emit(iu::IUEvent::REPRENDRE);
    EXPECT_TRUE(bat());
    EXPECT_THAT(recus(p->messageJeuReprendre), SizeIs(1));
}

TEST_F(JeuTest, ASavedWorldIsAnnouncedOnlyOnceItIsWritten)
{
    jouer();
    // A plain file where the folder should be makes the write fail, although the simulation has
    // answered. The player must then see the error and not the success message.
    storage.put("saves/worlds", "a file in the folder's place");
    iu().emit(iu::IUEvent::SAUVEGARDER);
    EXPECT_THAT(recus(p->messageJeuSauvegarder), SizeIs(1));
    envoyer(p->messageSauvegarde, {1, 2, 3});
    finir_ecritures();
    EXPECT_TRUE(affiche_texte(texte("game.errors.saveWorld")));
    EXPECT_FALSE(affiche_texte(texte("game.messages.saveGame")));

    // With the obstacle gone, the same request succeeds, and the world is stored together with its
    // preview picture.
    std::filesystem::remove(storage.path() / "saves/worlds");
    jeu->sauvegarder();
    envoyer(p->messageSauvegarde, {1, 2, 3});
    finir_ecritures();
    EXPECT_TRUE(affiche_texte(texte("game.messages.saveGame")));
    ASSERT_THAT(fichiers().mondes.lister(), SizeIs(1));
    const std::string nom = fichiers().mondes.lister()[0];
    EXPECT_THAT(*fichiers().mondes.charger_sauvegarde(nom), ElementsAre(1, 2, 3));
    EXPECT_TRUE(services().files.storage.exists(fichiers().mondes.apercu(nom)));
}

TEST(NomDuMonde, HasNoLeadingZeros)
{
    std::tm date{};
    // The fields of std::tm count years from 1900 and months from 0, so 126 and 2 mean March 2026.
    date.tm_year = 126;
    date.tm_mon = 2;
    date.tm_mday = 1;
    date.tm_hour = 9;
    date.tm_min = 5;
    date.tm_sec = 7;
    EXPECT_EQ(SauvegardeJeu::nom_du_monde(date), "2026-3-1 (9'5'7)");
}

TEST_F(JeuTest, TheAutosaveTicksThroughPausesButNotInTheCampaign)
{
    // The period is in minutes: 5 x 60,000 ms pass before a request is expected.
    fichiers().options.data["game"]["saveWorld"] = 5;
    jouer();
    jeu->pause();
    advance(5 * 60'000);
    EXPECT_THAT(recus(p->messageJeuSauvegarder), SizeIs(1));
    // A slow answer skips the periods that pass meanwhile instead of piling requests up.
    advance(2 * 5 * 60'000);
    EXPECT_THAT(recus(p->messageJeuSauvegarder), IsEmpty());
    // The answer ends the wait, so the next period asks again. The list shows a single file under
    // the fixed autosave name.
    envoyer(p->messageSauvegarde, {1});
    finir_ecritures();
    EXPECT_THAT(fichiers().mondes.lister(), ElementsAre(texte("game.messages.autoSaveFile")));
    advance(5 * 60'000);
    EXPECT_THAT(recus(p->messageJeuSauvegarder), SizeIs(1));

    fichiers().mode.campagne = true;
    // A campaign gives the map's path from the application folder, while the other games give it
    // from inside maps.
    config["land"]["map"] = "maps/1/plain.png";
    jouer();
    advance(5 * 60'000);
    EXPECT_THAT(recus(p->messageJeuSauvegarder), IsEmpty());
}

TEST_F(JeuTest, QuittingWritesTheHeroWithItsFaceAndItsBestResults)
{
    fichiers().mode = {.campagne = true, .idMission = "last", .derniereMission = true, .difficulte = 2};
    config["land"]["map"] = "maps/1/plain.png";
    config["persos"][0].update(Json::parse(R"({"face": {"hat": {}}, "missions": {"first": 1}, "ui": {}})"));
    jouer();
    envoyer(p->messageJeuTerminee, {true});
    EXPECT_TRUE(bat()) << "play goes on";
    EXPECT_EQ(musique(), "win");
    // The second win comes at a lower difficulty. The record must keep the 2 of the first, and the
    // earlier result of "first" must survive as well.
    fichiers().mode.difficulte = 1;
    envoyer(p->messageJeuTerminee, {true});

    // Weak pointers show whether the scene is really destroyed: a cycle of shared pointers would
    // keep them from expiring.
    const std::weak_ptr<Persos> figures = scene().persos;
    const std::weak_ptr<iu::IU> interface = scene().iu;
    iu().emit(iu::IUEvent::QUITTER);
    // A second request to quit changes nothing: the game still waits for the hero before it ends.
    jeu->quitter();
    EXPECT_FALSE(bat());
    EXPECT_FALSE(termine);
    rendre_joueur();

    EXPECT_TRUE(termine);
    EXPECT_TRUE(figures.expired() && interface.expired());
    EXPECT_EQ(jeu->echec(), "");
    EXPECT_EQ(*fichiers().persos.charger("Ada"), Json::parse(R"({"race": "human", "level": 7, "face": {"hat": {}},
        "missions": {"first": 1, "last": 2}, "ui": {"health": false}})"));
    EXPECT_TRUE(fichiers().mode.afficherEpilogue);
    EXPECT_THAT(fichiers().mondes.lister(), IsEmpty());
}

// Without rendre_joueur the hero does not come back; the wait has a limit, shorter than the 6
// seconds given here.
TEST_F(JeuTest, QuittingGivesUpOnASilentSimulation)
{
    jouer();
    jeu->quitter();
    advance(6'000);
    EXPECT_TRUE(termine);
}

TEST_F(JeuTest, ADialogueTypesItsLinesAndHoldsTheGame)
{
    jouer();
    evenement(R"({"speech": [{"name": "Tale", "text": "Était-ce un rêve ?"},
                             {"name": "Ada", "text": "No.", "bubble": 0, "display": "chief.png"}]})");
    advance(260);
    EXPECT_TRUE(affiche_texte("Était"));
    EXPECT_FALSE(bat() || iu().stage());

    // While the line is on show, a tap on the map, the wheel and a call to reprendre must all come
    // to nothing. The last lines check that no order and no zoom appear once the dialogue has
    // closed.
    tap({640, 300});
    wheel({640, 300}, 1);
    jeu->reprendre();
    // A tap on the dialogue while it types completes the line; the next tap moves on to the
    // following one.
    tap({640, 650});
    EXPECT_TRUE(affiche_texte("Était-ce un rêve ?"));
    EXPECT_FALSE(bat());

    tap({640, 650});
    advance(600);
    EXPECT_TRUE(affiche_texte("No."));
    EXPECT_TRUE(looks(pixel(1200, 400), ContenuDEssai::MAISON));
    EXPECT_FALSE(looks(pixel(116, 234), ContenuDEssai::HERBE)) << "the pointer over the speaker";

    tap({640, 650});
    EXPECT_TRUE(bat() && iu().stage());
    EXPECT_THAT(recus(p->messageJoueurDeplacer), IsEmpty());
    EXPECT_EQ(scene().zoneJeu->scale_x(), 1);
}

// An animating stage keeps the loop awake, so something that goes on asking for frames during a
// pause would fail this test. The zoom and the dialogue may do so while they last.
TEST_F(JeuTest, APausedGameLetsTheLoopRestOnceTheCameraHasSettledAndADialogueHasClosed)
{
    jouer();
    jeu->pause();
    advance(3'000);
    EXPECT_FALSE(stage.animating());

    wheel({640, 300}, 1);
    EXPECT_TRUE(stage.animating()) << "the zoom glides";
    advance(1'000);
    EXPECT_GT(scene().zoneJeu->scale_x(), 1);
    EXPECT_FALSE(stage.animating());

    evenement(R"({"speech": [{"text": "One"}]})");
    advance(500);
    EXPECT_TRUE(stage.animating());
    // Half a second is enough to type "One", so a single tap closes the dialogue. The pause set at
    // the start still holds afterwards.
    tap({640, 650});
    EXPECT_THAT(find_all<Dialogue>(), IsEmpty());
    advance(100);
    EXPECT_FALSE(bat());
    EXPECT_FALSE(stage.animating());
}

TEST_F(JeuTest, AReplacedSpeechKeepsItsGoalEvenBeforeTheHeroIsThere)
{
    lancer();
    evenement(R"({"speech": [{"text": "One"}], "goal": ["Old goal"], "message": ["Beware"]})");
    // The second speech replaces the first one's lines, but the message that came with the first
    // is kept and shows later with the new goal.
    evenement(R"({"speech": [{"text": "Two"}, {"text": "Three"}], "goal": ["Find wood"]})");
    creer_joueur();
    advance(500);
    EXPECT_TRUE(affiche_texte("Two"));
    EXPECT_FALSE(iu().stage());
    EXPECT_THAT(recus(p->messageJeuReprendre), IsEmpty());

    // One tap on this button closes the dialogue although "Three" has not been shown.
    tap(*find_all<PushButton>().at(0));
    EXPECT_THAT(recus(p->messageJeuReprendre), SizeIs(1));
    EXPECT_TRUE(affiche_texte("Beware"));
    EXPECT_TRUE(affiche_texte("Find wood"));

    // An event with no lines opens no dialogue, so its goal shows at once.
    evenement(R"({"speech": [], "goal": ["Go home"]})");
    EXPECT_THAT(find_all<Dialogue>(), IsEmpty());
    EXPECT_TRUE(affiche_texte("Go home"));
}

TEST_F(JeuTest, WhatADialogueHidIsShownInFullOnceItCloses)
{
    jouer();
    // Looks for the alert by its colour in the middle of the screen: red above 160, with green and
    // blue below 64. Every second row is enough to meet the strokes of the letters.
    const auto alerte_rouge = [this] {
        const Bitmap ecran = screenshot();
        for (int y = 300; y < 420; y += 2) {
            for (int x = 400; x < 880; ++x) {
                if (const Rgb c = ecran.rgb(x, y); (c >> 16) > 0xA0 && (c >> 8 & 0xFF) < 0x40 && (c & 0xFF) < 0x40)
                    return true;
            }
        }
        return false;
    };
    const auto dire = [this] {
        envoyer(p->messageDebug, {"The wave comes", MessageDebug::MESSAGE_ALERTE});
        envoyer(p->messageDebug, {"Wood is short", MessageDebug::MESSAGE_NORMAL});
    };
    for (const bool avant : {true, false}) {
        SCOPED_TRACE(avant ? "said as the dialogue opens" : "said while it shows");
        if (avant)
            dire();
        advance(100);
        evenement(R"({"speech": [{"text": "Here they are!"}]})");
        if (!avant)
            dire();
        // Ten seconds are longer than a message stays up, so messages whose time ran on behind the
        // dialogue would be gone when it closes.
        advance(10'000);
        tap({640, 650});
        ASSERT_THAT(find_all<Dialogue>(), IsEmpty());

        advance(1'000);
        EXPECT_TRUE(alerte_rouge());
        EXPECT_TRUE(affiche_texte("Wood is short"));
        // The line is still there 3.5 seconds after the dialogue closed and gone by 5.5, so its
        // time counts from the closing.
        advance(2'500);
        EXPECT_TRUE(affiche_texte("Wood is short")) << "a line has its time on the screen";
        advance(2'000);
        EXPECT_THAT(find_all<iu::MessageImportant>(), IsEmpty());
        EXPECT_FALSE(affiche_texte("Wood is short"));
    }
}

TEST_F(JeuTest, NothingUnderADialogueAnswersThePointer)
{
    jouer();
    creer({.id = 1, .race = "tree", .cliquable = true, .x = 400, .y = 310});
    const auto bulles = [this] { return find_all<iu::InfoBulle>().size(); };
    // The text is empty, so there is nothing to type and one tap closes the dialogue.
    const auto parler = [this] { evenement(R"({"speech": [{"text": ""}]})"); };
    const auto fermer = [this] { tap({640, 650}); };

    // Gestures begun on the map just before a dialogue opened: a tap, a drag, the pointer resting on a tree.
    press({400, 290});
    parler();
    release({400, 290});
    fermer();
    // The moves after the opening would be long enough for a selection rectangle. The button is
    // released while the dialogue still shows, so the map must forget the press.
    press({600, 200});
    parler();
    for (const Vec2 point : {Vec2{500, 250}, Vec2{300, 400}}) {
        move(point);
        step();
    }
    EXPECT_THAT(find_all<RectangleSelection>(), IsEmpty());
    release({300, 400});
    fermer();
    hover({400, 290});
    ASSERT_EQ(bulles(), 1U);
    parler();
    // The pointer does not move here; the dialogue alone has to take the tooltip away.
    step(30);
    EXPECT_EQ(bulles(), 0U);
    fermer();
    EXPECT_THAT(recus(p->messageJoueurAllerPerso), IsEmpty());
    EXPECT_THAT(recus(p->messageJoueurDeplacer), IsEmpty());
}

TEST_F(JeuTest, ATooltipLeavesWhenTheWindowChangesSize)
{
    jouer();
    creer({.id = 1, .race = "tree", .cliquable = true, .x = 1000, .y = 310});
    hover({1000, 290});
    ASSERT_THAT(find_all<iu::InfoBulle>(), SizeIs(1));

    // Narrower, with the camera where it was: what it named is out of sight, and so would the tooltip be.
    resize(640, 720);
    step(5);
    EXPECT_THAT(find_all<iu::InfoBulle>(), IsEmpty());
}

TEST_F(JeuTest, MonstersBringTheNightAndItsMusicToALoneTown)
{
    jouer();
    envoyer(p->messageInfosMondeVillageois, {0});
    envoyer(p->messageInfosMondeMonstres, {10});
    // The night comes gradually, so it is measured after 3.1 seconds, once it has settled.
    advance(3'100);
    EXPECT_NEAR(scene().climat->opacite(), 0.8775, 1e-9);
    // The night multiplies the grass instead of covering it. For red: 64 x (0.1225 + 0.8775 x 32 /
    // 255) is about 15, or 0x0F.
    EXPECT_TRUE(looks(pixel(640, 300), 0x0F2516, 3));
    EXPECT_EQ(musique(), "wave");

    envoyer(p->messageInfosMondeVillageoisMax, {0});
    envoyer(p->messageInfosMondeMonstres, {5});
    advance(3'100);
    EXPECT_NEAR(scene().climat->opacite(), 0.45, 1e-9);

    // The setting takes effect with the next count of monsters, and the grass is back in its own
    // colour.
    services().graphismes.nuit = false;
    envoyer(p->messageInfosMondeMonstres, {6});
    EXPECT_TRUE(looks(pixel(640, 300), ContenuDEssai::HERBE));
}

TEST_F(JeuTest, ASkirmishHasNoNightAndItsMusicFollowsTheHero)
{
    // A second town is what makes the game a skirmish.
    config["towns"].push_back(Json::object());
    jouer();
    envoyer(p->messageInfosMondeMonstres, {10});
    // Hunting leaves the music as it was; an attack changes it.
    envoyer(p->messageCibleJoueur, {MessageJoueurCible::ACTION_CHASSE});
    EXPECT_FALSE(scene().climat);
    EXPECT_EQ(musique(), "intro");

    envoyer(p->messageCibleJoueur, {MessageJoueurCible::ACTION_ATTAQUE});
    EXPECT_EQ(musique(), "battle");
    ecrire(p->actualiserFantome, {0, true});
    EXPECT_EQ(musique(), "death");
    // The view turns grey for a dead hero. The grass weighs 0.299 x 64 + 0.587 x 160 + 0.114 x 64,
    // about 120, or 0x78.
    EXPECT_TRUE(looks(pixel(640, 300), 0x787878));

    // After the defeat a return to life still restores the colours, but another death no longer
    // replaces the music of the defeat.
    envoyer(p->messageJeuTerminee, {false});
    ecrire(p->actualiserFantome, {0, false});
    EXPECT_FALSE(scene().zoneJeu->color_matrix());
    ecrire(p->actualiserFantome, {0, true});
    EXPECT_EQ(musique(), "defeat");
}

TEST_F(JeuTest, EachScoreReachesItsOwnColumnOfTheSheetOnceThereIsOne)
{
    using enum ChampScore;
    using Champs = std::initializer_list<ChampScore>;
    // Numbers the fields 1, 2, 3 and so on in the order given, so a value that lands in the wrong
    // column shows at once.
    const auto numeroter = [&](FamilleScore famille, const std::string& id, Champs champs) {
        int score = 0;
        for (const ChampScore champ : champs)
            envoyer(p->scores.at(ligne_score(famille, champ)), {id, ++score});
    };
    // What the sheet shows of a row: its number, its base and its experience.
    const auto montres = [](const iu::Progression& ligne) {
        return std::tuple(ligne.score(), ligne[scoreBase], ligne[xp], ligne[xpMin], ligne[xpMax]);
    };
    lancer();
    // Sent before the sheet exists: the score has to be accepted now without a widget to show it.
    numeroter(FamilleScore::competence, "cooking", {score});
    creer_joueur();

    // For a gauge the sheet shows the maximum as its score, so scoreMax is sent first and gets the
    // 1, while the current score, sent last, gets a 6 that must not appear in the row.
    numeroter(FamilleScore::jauge, "health", {scoreMax, scoreBase, xp, xpMin, xpMax, score});
    numeroter(FamilleScore::carac, "wits", {score, scoreBase, xp, xpMin, xpMax});
    numeroter(FamilleScore::competence, "cooking", {score, scoreBase, xp, xpMin, xpMax});

    const iu::FeuilleDePersonnage& feuille = *iu().chargee().feuilleDePersonnage;
    EXPECT_EQ(montres(feuille.listeCaracteristiques->progressions().at("health")), std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(montres(feuille.listeCaracteristiques->progressions().at("wits")), std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(montres(feuille.listeCompetences->progressions().at("cooking")), std::tuple(1, 2, 3, 4, 5));
}

/// What a widget shows: each piece's place, size, opacity and clip, each text with its colour, each fill's colour.
std::string apparence(const DisplayObject& objet)
{
    const Rect cadre = objet.bounds();
    std::string vu =
        fmt::format("[{} {} {} {} {} {}", objet.visible(), cadre.x, cadre.y, cadre.width, cadre.height, objet.alpha());
    if (const auto clip = objet.clip())
        vu += fmt::format(" clip {} {} {} {}", clip->x, clip->y, clip->width, clip->height);
    // The casts are separate tests and not alternatives, so a piece adds whatever applies to it.
    // Containers then add their children in display order, which makes a change of order visible
    // too.
    if (const auto* texte = dynamic_cast<const TextField*>(&objet))
        vu += fmt::format(" \"{}\" {:x}", texte->text(), texte->format().color);
    if (const auto* aplat = dynamic_cast<const Quad*>(&objet))
        vu += fmt::format(" {:x}", aplat->color());
    if (const auto* conteneur = dynamic_cast<const Container*>(&objet)) {
        for (const auto& enfant : conteneur->children())
            vu += apparence(*enfant);
    }
    return vu + "]";
}

TEST_F(JeuTest, EveryChannelOfTheScoresChangesWhatAWidgetOfItsScoreShows)
{
    // One score of each family, as the test content has them.
    const auto score_de = [](FamilleScore famille) -> std::string {
        switch (famille) {
        case FamilleScore::jauge:
            return "health";
        case FamilleScore::carac:
            return "wits";
        case FamilleScore::competence:
            return "cooking";
        }
        return "";
    };
    // Values that leave room to move every field: each score stands at its base, which a change of either colours,
    // and the recovery and the levels are half way.
    const auto depart = [](ChampScore champ) {
        using enum ChampScore;
        // The level runs from xpMin = 0 to xpMax = 100 with xp at 50, and the score, its base and
        // its maximum are equal at 100.
        return champ == xpMin ? 0 : champ == recuperation || champ == xp ? 50 : 100;
    };
    lancer();
    creer_joueur();
    // A channel has the same index in CANAUX_SCORES and in p->scores. All of them get their
    // starting value before the comparisons, so that the pictures differ by one field alone.
    for (std::size_t ligne = 0; ligne < CANAUX_SCORES.size(); ++ligne) {
        const CanalScore& canal = CANAUX_SCORES[ligne];
        envoyer(p->scores[ligne], {score_de(canal.famille), depart(canal.champ)});
    }

    const iu::IU::Chargee& chargee = iu().chargee();
    // What the sheet's button, the gauge and the info window show of a score.
    const auto montre = [&](FamilleScore famille, const std::string& id) {
        const iu::ListeScores& liste = famille == FamilleScore::competence
                                           ? *chargee.feuilleDePersonnage->listeCompetences
                                           : *chargee.feuilleDePersonnage->listeCaracteristiques;
        std::string vu = apparence(*liste.boutons.at(id));
        // A score without a gauge adds nothing here; its sheet button and the info window still
        // count.
        for (const auto& jauge : chargee.caracteristiques->jauges) {
            if (jauge->id == id)
                vu += apparence(*jauge);
        }
        // The window is pointed at the score again before it is read, so it shows the value just
        // sent.
        chargee.fenetreInfos->afficher_infos({id});
        return vu + apparence(*chargee.fenetreInfos);
    };
    for (std::size_t ligne = 0; ligne < CANAUX_SCORES.size(); ++ligne) {
        const CanalScore& canal = CANAUX_SCORES[ligne];
        const std::string id = score_de(canal.famille);
        const std::string avant = montre(canal.famille, id);
        envoyer(p->scores[ligne], {id, depart(canal.champ) + 7});
        EXPECT_NE(montre(canal.famille, id), avant)
            << canal.nom << " reaches no widget: see the widget of a new channel in docs/architecture.md";
        // The value is put back, so the next channel starts from the same state.
        envoyer(p->scores[ligne], {id, depart(canal.champ)});
    }
}

TEST_F(JeuTest, AGainFloatsAtTheHeroUnlessNothingChangedOrADialogueShows)
{
    jouer();
    // The hero already has 5 wood from the start, so this message changes nothing and shows
    // nothing.
    envoyer(p->messageInfosRessourceQuantite, {"wood", 5});
    evenement(R"({"speech": [{"text": ""}]})");
    envoyer(p->messageInfosRessourceQuantite, {"wood", 6});
    tap({640, 650});
    EXPECT_THAT(find_all<Effet>(), IsEmpty());

    // The gain is counted from the 6 received behind the dialogue: 9 - 6 = 3. That earlier gain of
    // 1 is not shown later, but it is not forgotten in the total either.
    envoyer(p->messageInfosRessourceQuantite, {"wood", 9});
    EXPECT_THAT(find_all<Effet>(), SizeIs(2));
    EXPECT_TRUE(affiche_texte("+3"));
}

} // namespace
} // namespace tarvel::jeuVue
