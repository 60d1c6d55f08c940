/*
 * Plays games through the messages that the interface and the simulation exchange, and checks what
 * the view receives. Most tests run on a virtual clock: the records and the terrain are fed, the
 * start message builds the world, a resume sets it going and heartbeats keep it running. The last
 * test does the same on two real threads, where it has to wait for results. Between them they
 * cover pauses, saves, refused starts, reports on the hero, the end of the game and replay from a
 * seed.
 */
#include "platform/core/Worker.h"
#include "support/simulation/Partie.h"
#include "tarvel/jeuModele/hote/Cadence.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using namespace messages;
using essais::Partie;
using testing::ElementsAre;
using testing::IsEmpty;

/// Sends the hero on a long walk, and tells whether it moves over the next half second.
bool marche(Partie& partie)
{
    const double depart = partie.heros().x();
    partie.heros().aller(4000, 2048);
    // No heartbeat is sent here, because one would wake a game paused by silence and spoil the
    // answer. Half a second is well under the silence that causes a pause.
    partie.avancer_sans_battement(500);
    return partie.heros().x() != depart;
}

TEST(Hote, BuildsOnceTheLastRecordHasComeAndThenStaysPaused)
{
    Partie partie;
    partie.lancer();
    // Sent before there is a world, this resume must not be remembered: the game is still paused
    // once built.
    partie.protocole.messageJeuReprendre.send();
    partie.vue.nourrir(partie.fiches, partie.terrain);
    // Announces one record more than was fed, so the build has to wait although a full second
    // passes.
    partie.protocole.messageJeuDemarrer.send({partie.config, static_cast<int>(partie.fiches.size()) + 1});
    partie.avancer(1000);
    EXPECT_THAT(partie.vue.figures, IsEmpty());

    // This single record completes the announced number and sets off the build.
    partie.vue.nourrir({{"last", {{"type", "effect"}}}}, partie.terrain);
    partie.avancer();
    ASSERT_TRUE(partie.vue.figures[0].creation);
    EXPECT_EQ(partie.vue.figures[0].creation->race, "human");
    EXPECT_FALSE(marche(partie));

    partie.protocole.messageJeuReprendre.send();
    EXPECT_TRUE(marche(partie));
    // 1.1 is the step of a normal frame, so the time spent waiting was not counted as a late one.
    EXPECT_DOUBLE_EQ(partie.monde().multiplicateur_vitesse(), 1.1);
}

TEST(Hote, PausesWithoutAHeartbeatAndObeysTheInterfaceFirst)
{
    Partie partie;
    partie.demarrer();
    // A little over three seconds of silence pauses the game by itself, and a single heartbeat is
    // enough to wake it.
    partie.avancer_sans_battement(3100);
    EXPECT_FALSE(marche(partie));
    partie.protocole.messageJeuActualiser.send();
    EXPECT_TRUE(marche(partie));

    partie.avancer_sans_battement(3100);
    // The game is already paused by silence when the interface asks for a pause too. The heartbeat
    // that follows lifts the first but not the second, which needs an explicit resume.
    partie.protocole.messageJeuPause.send();
    partie.protocole.messageJeuActualiser.send();
    EXPECT_FALSE(marche(partie));

    partie.avancer_sans_battement(60'000);
    partie.protocole.messageJeuReprendre.send();
    EXPECT_TRUE(marche(partie));
    EXPECT_DOUBLE_EQ(partie.monde().multiplicateur_vitesse(), 1.1) << "a pause is no long frame";
}

TEST(Hote, LateFramesLengthenTheStepsUpToALimit)
{
    // A 250 ms frame gives 2.5 times the normal step of 1.1. One of 1000 ms, four times as long
    // again, gives just 4 times the normal step, so a long freeze cannot make characters leap.
    for (const auto& [dureeImage, attendu] : {std::pair{50.0, 1.1}, {250, 2.75}, {1000, 4.4}}) {
        EXPECT_DOUBLE_EQ(multiplicateur_vitesse(dureeImage), attendu);
    }
}

TEST(Hote, SavesTheHeroEveryFiveMinutesAndAtTheEnd)
{
    Partie partie;
    partie.demarrer();
    // This reference is read again after more time has passed, and the list behind it grows as
    // messages come.
    const auto& sauvegardes = partie.vue.recus(partie.protocole.messagePersoSauvegarder);
    // One second short of five minutes; the next two seconds cross the 300 mark and bring exactly
    // one save.
    partie.avancer(299'000);
    EXPECT_THAT(sauvegardes, IsEmpty());
    partie.avancer(2000);
    ASSERT_EQ(sauvegardes.size(), 1U);
    EXPECT_FALSE(sauvegardes[0].quitter);

    partie.protocole.messageJeuQuitter.send();
    // A resume after the quit must not revive the game: the hero stays still, and the final save
    // is marked as the one that ends it.
    partie.protocole.messageJeuReprendre.send();
    EXPECT_FALSE(marche(partie));
    ASSERT_EQ(sauvegardes.size(), 2U);
    EXPECT_TRUE(sauvegardes[1].quitter);
    EXPECT_EQ(sauvegardes[1].nom, "Ada");
    EXPECT_EQ(sauvegardes[1].donnees["race"], "human");
}

TEST(Hote, AQuitBeforeTheWorldIsBuiltStillEndsTheGame)
{
    Partie partie;
    partie.lancer();
    // These two need a hero and a world that do not exist yet. They must do no harm before the
    // quit is handled.
    partie.protocole.messageJoueurActualiser.send();
    partie.protocole.messageJeuEnvoyerVague.send();
    partie.protocole.messageJeuQuitter.send();
    partie.construire();

    const auto& sauvegardes = partie.vue.recus(partie.protocole.messagePersoSauvegarder);
    ASSERT_EQ(sauvegardes.size(), 1U);
    // The interface still gets its closing message, with null data because there was no hero to
    // save.
    EXPECT_TRUE(sauvegardes[0].quitter && sauvegardes[0].donnees.is_null());
    EXPECT_THAT(partie.vue.figures, IsEmpty());
}

TEST(Hote, TellsTheViewOfAStartThatCannotBeMade)
{
    // Each entry spoils one thing in an otherwise valid start: no town, a player of the wrong
    // race, a number far beyond any int, a configuration that is not an object, a bad terrain
    // square, an unknown world.
    const std::function<void(Partie&)> defauts[] = {
        [](Partie& partie) { partie.config["towns"] = Json::array(); },
        [](Partie& partie) { partie.config["persos"][0]["race"] = "goblin"; },
        [](Partie& partie) { partie.config["towns"][0]["characters"] = 1e308; },
        [](Partie& partie) { partie.config = "nonsense"; },
        [](Partie& partie) { partie.terrain.cases[5] = 2; },
        [](Partie& partie) { partie.config["world"] = "lost"; },
    };
    for (const auto& abimer : defauts) {
        Partie partie;
        // The damage must be done before the start reads the configuration and the terrain.
        abimer(partie);
        partie.demarrer();
        const auto& echecs = partie.vue.recus(partie.protocole.messageJeuEchec);
        // Exactly one failure is told, marked as a failed start, and no figure reaches the view: a
        // refused world is not shown half built.
        ASSERT_EQ(echecs.size(), 1U);
        EXPECT_EQ(echecs[0].operation, MessageJeuEchec::Operation::DEMARRAGE);
        EXPECT_THAT(partie.vue.figures, IsEmpty());
    }
}

TEST(Hote, AnExtraWaveSentDuringAPauseWaitsForTheResume)
{
    Partie partie;
    // A count of 0 means no schedule, so no wave number is announced. Direction 3 is the left
    // edge, as the alert says.
    partie.config["waves"] = {{"count", 0}, {"nbMonsters", 3}, {"direction", 3}};
    partie.construire();
    partie.protocole.messageJeuEnvoyerVague.send();
    partie.avancer();
    ASSERT_EQ(partie.persos().nbMonstres(), 3);
    EXPECT_THAT(partie.vue.textes(MessageDebug::MESSAGE_ALERTE), ElementsAre("waveComingLeft"));
    EXPECT_THAT(partie.vue.recus(partie.protocole.messageVagueActualiserNumero), IsEmpty());

    // Number 0 is the hero, so 1 is the first monster of the wave.
    const Perso& monstre = *partie.persos().persos.trouver(1);
    // A copy, since the monster's own position changes once it walks.
    const Vec2 entree = monstre.position();
    // The wave is created during the pause, but five seconds leave it where it entered. After the
    // resume its x grows, as it comes from the left.
    partie.avancer(5000);
    EXPECT_EQ(monstre.position(), entree);
    partie.protocole.messageJeuReprendre.send();
    partie.avancer(500);
    EXPECT_GT(monstre.x(), entree.x);
}

TEST(Informations, ReportsTheHeroAndItsTown)
{
    Partie partie;
    partie.config["waves"] = {{"count", 2}, {"first", 10}};
    partie.demarrer();
    Protocole& protocole = partie.protocole;
    essais::Vue& vue = partie.vue;

    partie.heros().ressources.trouver("wood")->definir_quantite(7);
    partie.heros().editer_vie(-30);
    static_cast<CompetenceJoueur*>(partie.heros().competences.trouver("labour"))->definir_xp(100);
    // One second past the first epoch of 150, so the second age has been announced, and the epoch
    // number told twice: at the start and at the change.
    partie.avancer(151'000);

    EXPECT_EQ(vue.recus(protocole.messageInfosRessourceQuantite).back().quantite, 7);
    ASSERT_EQ(vue.recus(protocole.score<FamilleScore::jauge, ChampScore::score>()).size(), 1U)
        << "life is one gauge, not two";
    EXPECT_EQ(vue.recus(protocole.score<FamilleScore::jauge, ChampScore::score>())[0].score, 70);
    EXPECT_THAT(vue.textes(MessageDebug::MESSAGE_NORMAL), ElementsAre("levelUpSkill 'MÉTIER' (101)"));
    EXPECT_EQ(vue.recus(protocole.messageVagueActualiserNombre).back().nombre, 2);
    // The first wave is due after 10 minutes, or 600 seconds, of which 151 have passed.
    EXPECT_EQ(vue.recus(protocole.messageVagueActualiserTemps).back().nombre, 600 - 151);
    EXPECT_EQ(vue.recus(protocole.messageEpoqueActualiserNumero).size(), 2U);
    EXPECT_THAT(vue.textes(MessageDebug::MESSAGE_IMPORTANT), ElementsAre("Second age"));
}

TEST(Informations, AViewThatAsksForTheHeroHearsOnEveryChannelOfTheScores)
{
    Partie partie;
    partie.demarrer();
    for (const Channel<MessageInfosScore>& canal : partie.protocole.scores)
        partie.vue.recus(canal);
    partie.protocole.messageJoueurActualiser.send({0});
    partie.avancer();

    // A gauge's recovery is told as it runs, never on asking.
    const Channel<MessageInfosScore>& recuperation =
        partie.protocole.score<FamilleScore::jauge, ChampScore::recuperation>();
    for (const Channel<MessageInfosScore>& canal : partie.protocole.scores) {
        // Compared by address, since it is the channel itself that is left out.
        if (&canal == &recuperation)
            continue;
        EXPECT_THAT(partie.vue.recus(canal), testing::Not(IsEmpty()))
            << canal.name() << " stays silent: its family's event needs the field in CHAMPS, and the family's hero "
            << "class must raise it, in recuperer_infos too";
    }
}

TEST(Informations, AWinAndALossAreEachToldOnceTheWinFirst)
{
    Partie partie;
    partie.demarrer();
    // The hero dies first and the goblin after it, both before the simulation runs again. The two
    // ends are told together, the win first despite the order of the deaths.
    partie.heros().editer_vie(-100);
    partie.creer("goblin", {}).mourir();
    partie.avancer();

    const auto& fins = partie.vue.recus(partie.protocole.messageJeuTerminee);
    ASSERT_EQ(fins.size(), 2U);
    EXPECT_TRUE(fins[0].gagne);
    EXPECT_FALSE(fins[1].gagne);
    EXPECT_THAT(partie.vue.textes(MessageDebug::MESSAGE_ALERTE), ElementsAre("deathM"));
}

TEST(Informations, ALastWaveThatBringsNobodyStillDecidesTheGame)
{
    // Waiting out the schedule, or calling its last wave early: either way the waves bring nobody.
    for (const bool appel : {false, true}) {
        Partie partie;
        // The first wave is due after 1.2 seconds and the second 30 seconds later. Five seconds
        // are past one and short of the other, so an empty wave alone must not win.
        partie.config["waves"] = {{"count", 2}, {"first", 0.02}, {"timer", 0.5}, {"nbMonsters", 0}};
        partie.demarrer();
        const auto& fins = partie.vue.recus(partie.protocole.messageJeuTerminee);
        partie.avancer(5000);
        ASSERT_THAT(fins, IsEmpty()) << "a wave is still to come";

        if (appel) {
            partie.protocole.messageJeuEnvoyerVague.send();
            partie.avancer(100);
        } else {
            partie.avancer(30'000);
        }
        // No monster ever dies here, so the win has to come from the last wave itself and not from
        // a death.
        ASSERT_EQ(fins.size(), 1U) << appel;
        EXPECT_TRUE(fins[0].gagne);
    }
}

Json config_animee()
{
    Json config = essais::config_d_essai();
    // The update replaces the whole value of each key it names, and the other keys keep their test
    // settings. The three waves all fall within the ninety seconds played below.
    config.update(Json::parse(R"({"towns": [{"characters": 6, "startingRessources": 50}], "land": {"ressources": 60},
                                  "waves": {"count": 3, "first": 0.02, "timer": 0.5, "nbMonsters": 5}})"));
    return config;
}

TEST(Hote, ASecondGameInTheSameProcessStartsClean)
{
    // The game is destroyed before the next one starts, so anything left over could only sit in
    // state shared by the process.
    const auto jouer = [](std::uint64_t graine) {
        Partie partie;
        partie.config = config_animee();
        partie.graine = graine;
        partie.demarrer();
        partie.avancer(90'000);
        return partie.sauvegarder();
    };
    const Bytes premiere = jouer(1);
    // Another seed must give another world, or the equality below would prove nothing. The replay
    // comes after two other games, so traces of either would show in its bytes.
    EXPECT_NE(jouer(2), premiere);
    EXPECT_EQ(jouer(1), premiere);
}

TEST(HoteThreads, PlaysAWholeGameOnTwoRealThreads)
{
    // Real milliseconds: a limit for a stuck game, not a delay, as each wait ends once its
    // condition holds.
    constexpr double PATIENCE = 20'000;
    EventLoop boucle;
    const auto protocole = std::make_shared<Protocole>();
    essais::Vue vue(boucle, *protocole);
    const auto simulation = MainJeu::lancer(boucle, protocole, 1, 0);
    const Json fiches = essais::fiches_d_essai();
    vue.nourrir(fiches, essais::prairie(40));
    protocole->messageJeuDemarrer.send({config_animee(), static_cast<int>(fiches.size())});
    ASSERT_TRUE(boucle.run_until([&] { return vue.figures[0].creation.has_value(); }, PATIENCE));

    // Nothing else sends heartbeats here, and without them the game would pause after some three
    // seconds.
    Timer battement(boucle, vue, 16, 0, [&] { protocole->messageJeuActualiser.send(); });
    battement.start();
    protocole->messageJeuReprendre.send();
    protocole->messageJeuEnvoyerVague.send({40});
    protocole->messageJoueurDeplacer.send({0, 100, 100});
    ASSERT_TRUE(boucle.run_until([&] { return vue.figures[0].pas.size() >= 10; }, PATIENCE));

    // The world save is asked for before the quit. Once the hero's final save has arrived, the
    // world's must be there too, so it needs no wait of its own.
    protocole->messageJeuSauvegarder.send();
    protocole->messageJeuQuitter.send();
    ASSERT_TRUE(boucle.run_until([&] { return !vue.recus(protocole->messagePersoSauvegarder).empty(); }, PATIENCE));
    EXPECT_EQ(vue.recus(protocole->messageSauvegarde).size(), 1U);
}

} // namespace
} // namespace tarvel::jeuModele
