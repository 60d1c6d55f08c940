/*
 * Covers what moving entities do as time passes: stepping, turning, being pushed, pausing,
 * deciding where to go and dying. Tests advance the clock to just before an expected moment and
 * then past it, so a change of period shows up. A walking step takes 80 ms and a knock-back step
 * 40. Dictated draws replace chance wherever a delay or a direction depends on it.
 */
#include "Scene.h"

#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/composants/Penalites.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"

namespace tarvel::jeuModele {
namespace {

TEST(Mobile, WalksInWholeStepsAndStopsOnItsDestination)
{
    Scene scene;
    auto& loup = scene.poser<Mobile>("wolf", 100, 100);
    std::vector<std::pair<double, int>> pas;
    loup.on(PersosEvent::DEPLACER, scene, [&] { pas.emplace_back(loup.x(), loup.pas()); });

    loup.aller(127, 100);
    scene.avancer(79);
    EXPECT_THAT(pas, IsEmpty());
    scene.avancer(1000);
    using testing::Pair;
    // The way is 27 pixels, so four steps of 6 leave a last one of 3, cut short to end exactly on
    // 127. Nothing more is sent after the arrival.
    EXPECT_THAT(pas, ElementsAre(Pair(106, 1), Pair(112, 0), Pair(118, 3), Pair(124, 0), Pair(127, 0)));
    EXPECT_TRUE(loup.enAttente());
}

TEST(Mobile, GroundSpeedFactorAndPenaltyScaleTheStepAndFlyersIgnoreTheGround)
{
    Scene scene(R"({"grass": {"speed": 0.5, "translateY": 6},
                    "crow": {"type": "monster", "health": 10, "speed": 6, "flying": true}})");
    scene.monde.definir_multiplicateur_vitesse(2);
    auto& loup = scene.poser<Mobile>("wolf", 100, 100);
    auto& corbeau = scene.poser<Mobile>("crow", 100, 300);
    loup.penalites->ajouter_penalite("slowdown", 1);
    loup.aller(900, 100);
    corbeau.aller(900, 300);
    scene.avancer(80);
    // The wolf's 6 is doubled by the world's factor, then halved by the grass and again by the
    // slowdown: 3. The crow ignores the ground and makes 12.
    EXPECT_EQ(loup.x(), 103);
    EXPECT_EQ(loup.decalageY(), 6);
    EXPECT_EQ(loup.couleur(), 0x0066CC);
    EXPECT_EQ(corbeau.x(), 112);
    EXPECT_EQ(corbeau.decalageY(), 0);

    corbeau.arreter();
    const auto& battements = scene.journal(corbeau, PersosEvent::DEPLACER);
    // A halted flyer still sends one notice per 80 ms, hence 12. This wait also outlasts the
    // wolf's penalty of 1 s.
    scene.avancer(960);
    EXPECT_THAT(battements, SizeIs(12));
    EXPECT_EQ(loup.vitesse, 6);
    EXPECT_EQ(loup.couleur(), -1);
}

TEST(Mobile, AStepOfNothingToItsOwnSpotIsAnArrival)
{
    Scene scene;
    auto& mannequin = scene.poser<Mobile>("dummy", 100, 100);
    mannequin.aller(100, 100);
    scene.avancer(80);
    // Start and goal coincide, so there is no direction to follow. A NaN from dividing by that
    // zero distance would fail this comparison.
    EXPECT_EQ(mannequin.position(), (Vec2{100, 100}));
    EXPECT_TRUE(mannequin.enAttente());
}

TEST(Mobile, FacesByBoundsJustShortOfTheDiagonals)
{
    Scene scene;
    auto& loup = scene.poser<Mobile>("wolf", 0, 0);
    // The changes lie at 0.78 and 2.35, slightly under the true diagonals of 0.785 and 2.356.
    // Facing is set by aller itself, without any time passing.
    const std::pair<double, int> cas[] = {{0.779, 3},  {0.781, 0},  {2.349, 0},  {2.351, 2},
                                          {-0.779, 3}, {-0.781, 1}, {-2.349, 1}, {-2.351, 2}};
    for (const auto& [angle, orientation] : cas) {
        const Vec2 but = Vec2::polar(100, angle);
        loup.aller(but.x, but.y);
        EXPECT_EQ(loup.orientation, orientation) << angle;
    }
}

TEST(Mobile, KnockBackDecaysAndIsRandomOnTheSameSpot)
{
    Scene scene;
    auto& garde = scene.poser<Mobile>("guard", 100, 100);
    garde.appliquer_inertie(scene.poser("wolf", 50, 100), 30);
    scene.avancer(40);
    // The push moves the guard 3 pixels, then 1, and is over.
    EXPECT_EQ(garde.x(), 103);
    scene.avancer(40);
    EXPECT_EQ(garde.position(), (Vec2{104, 100}));
    EXPECT_TRUE(garde.aucuneInertie);

    // With no direction between the two, draws supply one: 0 and 0.75 lie at -0.5 and 0.25 from
    // the middle, and the shift of (-1, 0.5) follows that line.
    scene.dicter({0, 0.75});
    garde.appliquer_inertie(garde, 30);
    scene.avancer(400);
    EXPECT_EQ(garde.position(), (Vec2{103, 100.5}));
}

TEST(Mobile, APauseFreezesEverythingHoweverOftenItIsAskedFor)
{
    Scene scene;
    auto& loup = scene.poser<Mobile>("wolf", 100, 100);
    loup.aller(900, 100);
    scene.avancer(120);
    loup.pause();
    loup.pause();
    loup.appliquer_collision(scene.poser("wolf", 106, 50), 2);
    scene.avancer(5000);
    EXPECT_EQ(loup.position(), (Vec2{106, 100}));
    EXPECT_FALSE(loup.enAttente());

    loup.reprendre();
    scene.avancer(79);
    // The push received during the pause acts only now. The step was 40 ms old when the pause
    // came, yet at 79 none has been taken: its wait starts over.
    EXPECT_EQ(loup.position(), (Vec2{106, 102}));
    // Resuming what already runs must not restart the wait, or the step due 1 ms later would be
    // missed.
    loup.reprendre();
    scene.avancer(1);
    EXPECT_GT(loup.x(), 111);
}

TEST(Mobile, DecidesAfterARandomDelayThenRegularlyAndDrawsAgainAfterAPause)
{
    Scene scene;
    scene.dicter({0.5});
    auto& cerf = scene.poser<Animal>("deer", 500, 500);
    // Passes only if the deer is still waiting 1 ms early and has left on time. It is then halted
    // so that the next call starts from a waiting deer. A draw of 0.5 gives half of the 3000 ms
    // period, 0.25 a quarter.
    const auto decide_apres = [&](double delai) {
        scene.avancer(delai - 1);
        const bool attendait = cerf.enAttente();
        scene.avancer(1);
        const bool parti = !cerf.enAttente();
        cerf.arreter();
        return attendait && parti;
    };
    EXPECT_TRUE(decide_apres(1500));
    EXPECT_TRUE(decide_apres(3000));
    cerf.pause();
    scene.dicter({0.25});
    cerf.reprendre();
    EXPECT_TRUE(decide_apres(750));
    EXPECT_TRUE(decide_apres(3000));
}

TEST(Vivant, AKillLeavesItsRemainsBeforeItGoesAndTheDeadStayStill)
{
    Scene scene(R"({"deer": {"death": {"build": {"name": "carcass", "quantity": 2}, "effect": {"name": "spark"}}},
                    "carcass": {"type": "landRessource", "width": 8, "height": 8, "quantity": 3, "produce": []}})");
    auto& cerf = scene.poser<Animal>("deer", 500, 500);
    cerf.ajouter_bonus(2.5);
    std::string ordre;
    cerf.on(EffetEvent::EFFET, scene, [&](const EffetEvent& effet) {
        ordre += "effect ";
        EXPECT_EQ(effet.y, 484);
        EXPECT_EQ(effet.echelleX, 1);
    });
    for (const auto* type : {&PersosEvent::DEPLACER, &PersosEvent::EFFACER, &PersosEvent::DETRUIRE}) {
        // type changes with each turn of the loop, so it is captured by value, while ordre is
        // shared.
        cerf.on(*type, scene, [&ordre, type] { ordre += std::string(type->name) + " "; });
    }

    cerf.subir(20, scene.heros());
    cerf.mourir();
    cerf.aller(0, 0);
    scene.avancer(5000);
    // The second death, the walk order and the 5 s add nothing to the sequence.
    EXPECT_EQ(ordre, "effect deplacer effacer detruire ");
    EXPECT_EQ(cerf.position(), (Vec2{500, 500}));
    EXPECT_FALSE(cerf.vivant() || cerf.blesse());
    ASSERT_THAT(scene.tous<RessourceTerrain>(), SizeIs(1));
    // The carcass's 3, times the 2 of the death record, times the bonus of 2.5, make 15.
    EXPECT_EQ(scene.tous<RessourceTerrain>()[0]->quantite(), 15);
}

} // namespace
} // namespace tarvel::jeuModele
