/*
 * Checks how shots fly, strike and end, and how towers and lairs time what they send out. Apart
 * from the steering test, each one builds a Scene, places its fighters, advances the simulated
 * clock and reads positions, life or journalled events. Movement goes in steps of 80 ms, so the
 * durations are the real subject. A journal has to be opened before the clock moves, or it misses
 * events.
 */
#include "Scene.h"

#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/BatimentRotatif.h"
#include "tarvel/jeuModele/perso/Braquage.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/ProjectileRetour.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/vagues/VaguesCreerPerso.h"

#include <cmath>

namespace tarvel::jeuModele {
namespace {

constexpr std::string_view LENT = R"({"dart": {"speed": 10, "width": 24, "moveEffect": "spark"}})";

/// A dart that starts at (500, 500) and is aimed at the target.
Projectile& tirer(Scene& scene, Vivant& lanceur, Vivant& cible, const fiches::Special& special, int portee = 100,
                  double delai = 0)
{
    scene.persos.creations().perso_creer_projectile(
        {&lanceur, &cible, scene.fiche("dart"), 500, 500, 100, portee, 0, delai, &special});
    Projectile& projectile = *scene.tous<Projectile>().back();
    scene.garder(projectile);
    return projectile;
}

// A range of 100 gives a flight of 150: 15 steps of 10, over at 15 * 80 = 1200 ms. The dart flies
// level because the dummy's y of 530, less half its height of 60, is 500.
TEST(Projectile, FliesStraightForHalfAgainItsRangeOnceItsDelayIsOver)
{
    Scene scene(LENT);
    auto& archer = scene.poser("archer", 500, 900, 0);
    auto& cible = scene.poser("dummy", 900, 530);
    const auto& effets = scene.journal(archer, EffetEvent::EFFET);
    Projectile& droit = tirer(scene, archer, cible, {.endingAnim = "spark"});
    // Both changes come after the launch, so this dart keeps its steps of 10 and its line.
    scene.monde.definir_multiplicateur_vitesse(2);
    cible.placer({900, 900});
    scene.avancer(1199);
    EXPECT_TRUE(droit.visible);
    scene.avancer(1);
    EXPECT_TRUE(droit.detruit());
    EXPECT_EQ(droit.position(), (Vec2{650, 500}));
    EXPECT_THAT(effets, SizeIs(15 + 1));

    cible.placer({900, 530});
    Projectile& devie = tirer(scene, archer, cible, {.angle = 0.3}, 0, 1);
    scene.avancer(900);
    // Resuming starts the whole delay again: the 900 ms already spent are lost, and the step comes
    // 1000 + 80 ms later.
    devie.pause();
    devie.reprendre();
    scene.avancer(1079);
    EXPECT_EQ(devie.x(), 500);
    scene.avancer(1);
    // Launched under the multiplier of 2, this dart makes its one step 20 long.
    EXPECT_DOUBLE_EQ(devie.y(), 500 + 20 * std::sin(0.3));
    EXPECT_TRUE(devie.detruit()) << "even a flight of no steps ends";
}

TEST(Projectile, PiercesWhatItKillsWithOrWithoutItsLauncher)
{
    for (const bool lanceurMort : {false, true}) {
        Scene scene(R"({"dummy": {"health": 5}})");
        auto& archer = scene.poser("archer", 500, 900, 0);
        auto& faible = scene.poser("dummy", 510, 530);
        auto& fort = scene.poser<Combattant>("guard", 560, 524);
        Projectile& fleche = tirer(scene, archer, faible, {.pierce = true, .penality = {{"slowdown", 5}}});
        if (lanceurMort) {
            archer.mourir();
        }
        // The draw must be set before the step that hits the dummy. That kill costs the dart 12 of
        // its 100 attack.
        scene.dicter({0.7});
        scene.avancer(80);
        EXPECT_FALSE(faible.vivant());
        EXPECT_EQ(fleche.attaque, 88);
        scene.avancer(320);
        EXPECT_TRUE(fleche.detruit() && fort.blesse());
        EXPECT_EQ(fort.enCombat(), !lanceurMort);
        EXPECT_EQ(fort.vitesse, lanceurMort ? 6 : 3);
    }
}

TEST(ProjectileRetour, ComesBackAndGivesItsItemsToAnAdventurerOnly)
{
    Scene scene(LENT);
    auto& cible = scene.poser("dummy", 900, 530);
    const fiches::Special boomerang{.back = fiches::Quantites{{"arrows", 2}, {"missing", 1}}};
    Artisan& lanceuse = scene.poser<Artisan>("woman", 500, 524, 0);
    // A range of 67 gives 100.5, cut to ten steps of 10, so the dart turns at 600. A launcher at y
    // 524 is met on the way back at 510; one at y 900 is not, and the dart ends at 600 - 110 =
    // 490.
    Projectile& rattrape = tirer(scene, lanceuse, cible, boomerang, 67);
    Projectile& sansSac = tirer(scene, scene.poser("archer", 500, 524, 0), cible, boomerang, 67);
    Projectile& perdu = tirer(scene, scene.poser<Artisan>("woman", 500, 900, 0), cible, boomerang, 67);
    scene.avancer(5000);
    EXPECT_EQ(lanceuse.quantite_objet("arrows"), 2);
    EXPECT_EQ(rattrape.x(), 510);
    EXPECT_EQ(sansSac.x(), 510);
    EXPECT_EQ(perdu.x(), 490) << "ten steps out, eleven back";
    EXPECT_THAT(scene.tous<Projectile>(), IsEmpty());
}

TEST(ProjectileAutoguide, SteersToTheNextEnemyStrikesForADeadLauncherAndEndsWithNoOneLeft)
{
    Scene scene(LENT);
    auto& archer = scene.poser("archer", 500, 900, 0);
    auto& premier = scene.poser("dummy", 900, 530);
    auto& second = scene.poser<Combattant>("dummy", 500, 200);
    const fiches::Special guide{.selfGuided = 0.3};
    Projectile& orphelin = tirer(scene, archer, second, guide, 1000);
    // An emptied launcher link ends the dart without a blow. The archer below is dead but still
    // linked, and that dart strikes.
    orphelin.lanceur.reset();
    scene.avancer(5000);
    EXPECT_TRUE(orphelin.detruit());
    EXPECT_FALSE(second.blesse());

    tirer(scene, archer, premier, guide, 1000);
    scene.avancer(200);
    premier.mourir();
    archer.mourir();
    scene.avancer(5000);
    EXPECT_TRUE(second.blesse());

    Projectile& dernier = tirer(scene, scene.heros(), second, guide, 1000);
    second.mourir();
    scene.avancer(80);
    EXPECT_TRUE(dernier.detruit());
}

TEST(Braquage, TurnsTheShorterWayAndHoldsWithinOneStep)
{
    // Upwards is shorter: 3.1 + 0.1 = 3.2, less a full turn counted as 6.28, is -3.08; with 2 pi
    // the tolerance would fail. The whole step overshoots by 0.02, and the next call finds that
    // below 0.1 and leaves the angle alone.
    double rotation = 3.1;
    EXPECT_TRUE(braquer(rotation, -3.1, 0.1));
    EXPECT_NEAR(rotation, -3.08, 1e-9);
    EXPECT_FALSE(braquer(rotation, -3.1, 0.1));
    EXPECT_TRUE(braquer(rotation, -1, 0.1));
    EXPECT_NEAR(rotation, -2.98, 1e-9);
}

TEST(BatimentOffensif, ShootsAtItsPaceKeepsItsTargetAndKillsItOnce)
{
    Scene scene(R"({"tower": {"attackTime": 2}, "dummy": {"death": {"effect": {"name": "spark"}}}})");
    auto& tour = scene.poser<BatimentOffensif>("tower", 500, 500, 0);
    auto& cible = scene.poser("dummy", 700, 500);
    const auto& tirs = scene.journal(tour, ProjectileEvent::CREER);
    const auto& morts = scene.journal(cible, EffetEvent::EFFET);
    scene.avancer(2000);
    auto& plusPres = scene.poser("dummy", 500, 400);
    // At 5999 ms, just short of three times the pace, the second shot still goes to the first
    // dummy, 200 away, though the newcomer is 100 away.
    scene.avancer(3999);
    ASSERT_THAT(tirs, SizeIs(2));
    EXPECT_EQ(std::tuple(tirs[1].cible, tirs[1].y, tirs[1].decalageY), std::tuple(&cible, 524, 24));
    EXPECT_TRUE(cible.blesse());

    cible.charger_vie(1);
    scene.avancer(2001);
    EXPECT_THAT(morts, SizeIs(1));
    EXPECT_EQ(tirs.back().cible, &plusPres);
}

TEST(BatimentRotatif, TurnsThenFiresFromTheMuzzleEachTimeItHasReloaded)
{
    Scene scene(R"({"tower": {"attackTime": 3, "attackDY": -30,
                              "rotateTower": {"speed": 0.25, "startingRotation": 1, "y": -30, "length": 40}}})");
    auto& tourelle = scene.poser<BatimentRotatif>("tower", 500, 500, 0);
    auto& cible = scene.poser("dummy", 720, 500);
    const auto& tirs = scene.journal(tourelle, ProjectileEvent::CREER);
    scene.avancer(5000);
    EXPECT_EQ(tourelle.rotation, 1) << "seen, but beyond the range itself";

    cible.placer({690, 500});
    // The dummy's middle is level with the pivot at 500 - 30 = 470, so the angle sought is 0.
    // Three steps bring 1 down to 0.25; the fourth finds the rest within one step and fires.
    scene.avancer(1000 + 4 * 80);
    EXPECT_EQ(tourelle.rotation, 0.25);
    ASSERT_THAT(tirs, SizeIs(1));
    EXPECT_DOUBLE_EQ(tirs[0].y, 470 + 40 * std::sin(0.25));
    scene.avancer(2990);
    EXPECT_THAT(tirs, SizeIs(1));
    scene.avancer(100);
    EXPECT_THAT(tirs, SizeIs(2));
}

TEST(BatimentDonjon, HealsItselfAndSendsGroupsOfItsEpochAcrossPauses)
{
    Scene scene(R"({"lair": {"regeneration": 5, "timeRegeneration": 2, "spawn":
                    {"interval": 10, "monsters": ["wolf", "troll", "missing"], "baseNumber": 2, "coefPopulation": 0.5}}})");
    auto& repaire = scene.poser<BatimentDonjon>("lair", 1800, 1400, 1);
    const auto& groupes = scene.journal(repaire, VaguesCreerPersoEvent::CREER_PERSO);
    // A population of 12 makes the group 2 + 0.5 * 12 = 8. Life drops to 88 and gains 5 every two
    // seconds.
    repaire.init_vagues(12);
    repaire.editer_vie(-12);
    scene.avancer(4500);
    EXPECT_EQ(repaire.vie->score(), 98);

    // The second pause changes nothing. Whole seconds are kept: 4 of the 10 are over, so the group
    // comes 6000 ms after resuming, and the half second begun is waited again.
    repaire.pause();
    repaire.pause();
    scene.avancer(60000);
    repaire.reprendre();
    scene.avancer(5999);
    EXPECT_FALSE(repaire.blesse());
    EXPECT_THAT(groupes, IsEmpty());
    scene.avancer(1);
    ASSERT_THAT(groupes, SizeIs(1));
    EXPECT_EQ(groupes[0].vaguesCreerPerso, std::vector(8, VaguesCreerPerso{"wolf", 1800, 1400, 1800, 1400, 1}));

    repaire.epoque = 1;
    scene.avancer(10000);
    ASSERT_THAT(groupes, SizeIs(2));
    EXPECT_EQ(groupes[1].vaguesCreerPerso[0].race, "troll");
}

} // namespace
} // namespace tarvel::jeuModele
