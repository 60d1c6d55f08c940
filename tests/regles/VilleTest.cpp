/*
 * Follows a town's epochs on a virtual clock, noting when each begins and the last progress
 * announced. The town is built directly from a JSON configuration, and listeners attached right
 * after it fill the lists that the tests compare.
 */
#include "tarvel/jeuModele/ville/Ville.h"
#include "Outils.h"

#include <fmt/core.h>

namespace tarvel::jeuModele {
namespace {

/// A town outside the registry, and what it announces.
struct Annales : Object {
    Annales(Village& v, std::string_view config) : ville(v.monde, 0, Json::parse(config), 0, 0)
    {
        ville.on(EpoqueEvent::ACTUALISER_NO_EPOQUE, *this, [this, &v](const EpoqueEvent& avis) {
            epoques.push_back(fmt::format("{} at {}", avis.noEpoque, v.horloge.now() / 1000));
        });
        ville.on(ProgressionEpoqueEvent::ACTUALISER_TEMPS, *this,
                 [this](const ProgressionEpoqueEvent& avis) { progres = avis.progression; });
    }

    Ville ville;
    std::vector<std::string> epoques;
    // Stays at -1 as long as no progress is announced, which tells a stopped town from one at 0.
    double progres = -1;
};

TEST(Ville, EpochsLastTheirTimeOverTheSpeedWhateverTheSettings)
{
    struct Cas {
        std::string_view config;
        std::vector<std::string> epoques;
    };
    // By default the first epoch lasts 150 seconds and the second 300, both divided by the speed.
    // At speed 1000 an epoch still takes 1.5 seconds. A speed of 0 and ages out of range give the
    // default dates, except a start at 99, where nothing runs.
    for (const Cas& cas : {Cas{"{}", {"1 at 150", "2 at 450"}},
                           {R"({"speedAge": 0.5, "endingAge": 1})", {"1 at 300"}},
                           {R"({"speedAge": 2, "startingAge": 1})", {"2 at 150"}},
                           {R"({"speedAge": 0, "endingAge": 99, "startingAge": -1})", {"1 at 150", "2 at 450"}},
                           {R"({"speedAge": 1000})", {"1 at 1.5", "2 at 3"}},
                           {R"({"endingAge": 0})", {}},
                           {R"({"startingAge": 99})", {}}}) {
        Village v;
        Annales a(v, cas.config);
        v.horloge.advance(900000);
        a.ville.reprendre();
        v.horloge.advance(900000);
        EXPECT_EQ(a.epoques, cas.epoques) << cas.config;
        EXPECT_EQ(a.progres, cas.epoques.empty() ? -1 : 1) << cas.config;
    }
}

TEST(Ville, AScriptMayStopTheClockAsAnEpochBegins)
{
    Village v;
    Annales a(v, "{}");
    // The clock stops inside the announcement at 150, before any of the next epoch has run. Pause
    // and resume leave it stopped, so the full 300 seconds count from 1000.
    a.ville.on(EpoqueEvent::ACTUALISER_NO_EPOQUE, a, [&] { a.ville.definir_actif(false); });
    v.horloge.advance(500000);
    a.ville.pause();
    a.ville.reprendre();
    v.horloge.advance(500000);
    a.ville.definir_actif(true);
    v.horloge.advance(500000);
    EXPECT_THAT(a.epoques, ElementsAre("1 at 150", "2 at 1300"));
}

TEST(Ville, ARestoredTownFinishesItsEpoch)
{
    Village v;
    Annales a(v, "{}");
    // Forty ticks of 200 are done. One more after 1.5 seconds gives 41 / 200 = 0.205, and the 160
    // left at 40 take 240 seconds in all. Restoring announces no epoch.
    a.ville.restaurer(1, 40);
    v.horloge.advance(1500);
    EXPECT_DOUBLE_EQ(a.progres, 0.205);
    EXPECT_EQ(a.ville.ticks_ecoules(), 41);
    v.horloge.advance(900000);
    EXPECT_THAT(a.epoques, ElementsAre("2 at 240"));

    Annales achevee(v, "{}");
    // The last epoch, already complete: nothing may follow it.
    achevee.ville.restaurer(2, 200);
    v.horloge.advance(900000);
    EXPECT_THAT(achevee.epoques, IsEmpty());
}

} // namespace
} // namespace tarvel::jeuModele
