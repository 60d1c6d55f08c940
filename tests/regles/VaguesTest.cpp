/*
 * Runs the wave scheduler against a virtual clock and compares what it announces with exact lists
 * of seconds and sizes. A small listener object owns the scheduler, feeds it settings as JSON text
 * and turns its events into strings and numbers. Tests then call init, move the clock forward and
 * read the lists. The clock belongs to the village, so two schedulers built on the same one share
 * its time.
 */
#include "tarvel/jeuModele/vagues/Vagues.h"
#include "Outils.h"
#include "tarvel/messages/EnTeteMonde.h"

#include <fmt/core.h>

namespace tarvel::jeuModele {
namespace {

using Avis = VaguesActualiserEvent;

/// A scheduler whose waves are only written down.
struct Programme : Object {
    Programme(Village& v, std::string_view waves) : vagues(v.monde)
    {
        // Settings go in before the listeners are attached, so the lists hold just what init and
        // the waves announce. A test may still load a save between this and init.
        vagues.init_data(Json{{"waves", Json::parse(waves)}});
        vagues.on(VaguesCreerPersoEvent::CREER_PERSO, *this, [this, &v](const VaguesCreerPersoEvent& vague) {
            derniere = vague.vaguesCreerPerso;
            envois.push_back(fmt::format("{} at {}", derniere.size(), v.horloge.now() / 1000));
        });
        // Three kinds of counter land in one list, so the order of announcements is tested too. At
        // init it reads seconds left, wave number, then total.
        for (const auto* type : {&Avis::ACTUALISER_TEMPS, &Avis::ACTUALISER_NO_VAGUE, &Avis::ACTUALISER_NB_VAGUES}) {
            vagues.on(*type, *this, [this](const Avis& avis) { compteurs.push_back(avis.nombre); });
        }
    }

    Vagues vagues;
    std::vector<std::string> envois;
    std::vector<VaguesCreerPerso> derniere;
    std::vector<int> compteurs;
};

TEST(Vagues, ScheduledWavesGrowAndEnd)
{
    Village v;
    // The timer is in minutes: 0.05 is 3 seconds, and a first delay of 0 becomes 1 second, hence
    // waves at 1, 4 and 7. The 5.9 extra monsters count as 5, giving 10, 15, 20.
    Programme p(v, R"({"first": 0, "timer": 0.05, "count": 3, "nbMonsters": 10, "supMonsters": 5.9})");
    p.vagues.init();
    v.horloge.advance(6000);
    EXPECT_TRUE(p.vagues.enCours());
    v.horloge.advance(1000);
    EXPECT_FALSE(p.vagues.enCours());
    // Resuming a finished schedule must not start it again: a further minute adds no wave.
    p.vagues.reprendre();
    v.horloge.advance(60000);
    EXPECT_THAT(p.envois, ElementsAre("10 at 1", "15 at 4", "20 at 7"));
    EXPECT_THAT(p.compteurs, ElementsAre(1, 0, 3, /* first */ 0, 1, /* second */ 2, 1, 0, 2, /* third */ 2, 1, 0, 3));
}

TEST(Vagues, NoTimeBetweenWavesIsOneSecond)
{
    Village v;
    Programme p(v, R"({"first": 0, "timer": 0, "count": 2})");
    p.vagues.init();
    v.horloge.advance(9000);
    EXPECT_THAT(p.envois, ElementsAre("10 at 1", "10 at 2"));
}

TEST(Vagues, TheScriptedSwitchOutlastsAPause)
{
    Village v;
    // The first wave is due after 60 seconds. Twenty pass, the switch stops the count through 100
    // more, and the 40 left end at 160.
    Programme p(v, R"({"first": 1, "count": 1})");
    p.vagues.init();
    v.horloge.advance(20000);
    p.vagues.definir_actif(false);
    p.vagues.pause();
    p.vagues.reprendre();
    v.horloge.advance(100000);
    p.vagues.definir_actif(true);
    v.horloge.advance(100000);
    EXPECT_THAT(p.envois, ElementsAre("10 at 160"));
}

TEST(Vagues, ExtraWavesRepeatTheLastSizeAndUseUpTheSchedule)
{
    Village v;
    Programme libre(v, R"({"supMonsters": 5})");
    libre.vagues.init();
    // A size of 0 asks for the scheduler's own size, while 3 is taken as given. Without a count
    // there is no schedule, so no counter is announced.
    for (const int nombre : {0, 0, 3, 0}) {
        libre.vagues.envoyer_supplementaire(nombre);
    }
    EXPECT_THAT(libre.envois, ElementsAre("10 at 0", "10 at 0", "3 at 0", "15 at 0"));
    EXPECT_THAT(libre.compteurs, IsEmpty());

    Programme presse(v, R"({"count": 2})");
    presse.vagues.init();
    presse.vagues.envoyer_supplementaire();
    EXPECT_TRUE(presse.vagues.enCours());
    presse.vagues.envoyer_supplementaire();
    EXPECT_FALSE(presse.vagues.enCours()) << "or killing this wave would not win the game";
    // Both scheduled waves were called early, so fifteen minutes more must bring nothing.
    v.horloge.advance(900000);
    EXPECT_EQ(presse.envois.size(), 2U);
}

TEST(Vagues, MonstersAreThoseOfTheTownsPresentEpoch)
{
    Village v;
    // Builds a new scheduler at each call, so a change of race can come only from the village,
    // whose epoch turns at 150 seconds.
    const auto race_envoyee = [&] {
        Programme p(v, "{}");
        p.vagues.envoyer_supplementaire(1);
        return p.derniere.at(0).race;
    };
    EXPECT_EQ(race_envoyee(), "wolf");
    v.horloge.advance(150000);
    EXPECT_EQ(race_envoyee(), "troll");

    Village paisible({.retouches = R"({"wolf": null})"});
    Programme p(paisible, "{}");
    p.vagues.envoyer_supplementaire();
    // An event with an empty list would have been written as "0 at 0", so this shows that no event
    // is raised at all.
    EXPECT_THAT(p.envois, IsEmpty());
}

TEST(Vagues, EachEdgeHasItsFormation)
{
    struct Cas {
        int direction;
        std::array<int, 4> premier; // x, y and the destination
        std::array<int, 4> dernier;
    };
    for (const Cas& cas : {Cas{1, {864, 0, 944, 768}, {992, -32, 1072, 736}},
                           {2, {864, 1568, 944, 768}, {992, 1600, 1072, 800}},
                           {3, {0, 608, 1024, 688}, {-32, 736, 992, 816}},
                           {4, {2080, 608, 1024, 688}, {2112, 736, 1056, 816}},
                           {0, {0, 344, 1024, 688}, {-32, 472, 992, 816}},
                           {9, {0, 344, 1024, 688}, {-32, 472, 992, 816}}}) {
        Village v;
        Programme p(v, fmt::format(R"({{"direction": {}}})", cas.direction));
        // With a fixed edge, 0.5 places the wave along it. For 0 and 9 that draw picks the edge,
        // here the third, and 0.25 gives the place: y is 344 instead of 608.
        v.boucle.random().script({0.5, 0.25});
        p.vagues.envoyer_supplementaire();
        const auto places = [](const VaguesCreerPerso& d) {
            return std::array{d.x, d.y, d.destinationX, d.destinationY};
        };
        EXPECT_EQ(places(p.derniere.front()), cas.premier) << cas.direction;
        EXPECT_EQ(places(p.derniere.back()), cas.dernier) << cas.direction;
    }
}

TEST(Vagues, ASavedScheduleGoesOnWhereItWas)
{
    constexpr std::string_view REGLAGES = R"({"first": 1, "timer": 1, "count": 5, "supMonsters": 1})";
    Village v;
    Programme avant(v, REGLAGES);
    avant.vagues.epoque = 1;
    avant.vagues.init();
    // Waves left at 60 and 120 seconds, so 23 of the next 60 have passed and 37 remain, the last
    // number saved.
    v.horloge.advance(143000);
    ByteWriter octets;
    avant.vagues.sauvegarder(octets);
    EXPECT_THAT(octets.bytes(), ElementsAre(0, 0, 0, 2, 0, 0, 0, 1, 1, 0, 0, 0, 37));

    Programme apres(v, REGLAGES);
    ByteReader lecteur(octets.bytes());
    apres.vagues.charger(lecteur, messages::EnTeteMonde::VERSION);
    // Loading comes before init, which then announces the restored 37 seconds and wave 2 instead
    // of a new start. The next wave has 10 + 2 x 1 monsters, at 143 + 37 = 180.
    apres.vagues.init();
    EXPECT_THAT(apres.compteurs, ElementsAre(37, 2, 5));
    v.horloge.advance(37000);
    EXPECT_THAT(apres.envois, ElementsAre("12 at 180"));

    // As long as the record above, so the refusal comes from the values and not from a lack of
    // bytes.
    const Bytes abimes(13, 0xFF);
    ByteReader lecteurAbime(abimes);
    apres.vagues.charger(lecteurAbime, messages::EnTeteMonde::VERSION);
    EXPECT_FALSE(lecteurAbime.ok());
}

} // namespace
} // namespace tarvel::jeuModele
