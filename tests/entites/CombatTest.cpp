/*
 * Plays small scenes in which fighters choose targets, close in, strike, heal and die. A test
 * places entities, fixes the random draws it relies on, gives an order or strikes directly with
 * toucher3, then reads the entities' state and the events they sent. A journal catches only what
 * is sent after it is opened, so it comes before the action it watches. avancer takes milliseconds
 * while the records count in seconds, and walking goes in steps of 80 ms, which explains waits
 * such as 80 or 399.
 */
#include "Scene.h"

#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentOffensif.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/ville/Ville.h"

namespace tarvel::jeuModele {
namespace {

TEST(Combattant, DamageRunsFromFiveToFifteenTimesTheRatioAndNothingHurtsNoDefence)
{
    Scene scene(R"({"guard": {"kamikaze": true}})");
    auto& loup = scene.poser<Combattant>("wolf", 0, 0, 0);
    auto& cible = scene.poser("dummy", 100, 200);
    const auto& effets = scene.journal(loup, EffetEvent::EFFET);
    const Coup coup{.score = 100, .effet = scene.fiche("spark")};

    // The first draw sets the damage, the next two scatter the effect over 20 by 30 pixels from
    // (90, 155). At 0.999 that gives 109.98 and 184.97, cut to 109 and 184.
    scene.dicter({0, 0, 0});
    EXPECT_EQ(loup.toucher3(cible, coup), 5);
    scene.dicter({0.999, 0.999, 0.999});
    EXPECT_EQ(loup.toucher3(cible, coup), 15);
    EXPECT_EQ(cible.vie->score(), 980);
    ASSERT_THAT(effets, SizeIs(2));
    EXPECT_EQ(std::tuple(effets[0].x, effets[0].y, effets[0].score), std::tuple(90, 155, 0));
    EXPECT_EQ(std::pair(effets[1].x, effets[1].y), std::pair(109, 184));

    // A blow worth 0 does not use up a kamikaze; one that hurts does.
    auto& kamikaze = scene.poser<Combattant>("guard", 0, 0, 0);
    cible.defense = 0;
    EXPECT_EQ(kamikaze.toucher3(cible, coup), 0);
    EXPECT_TRUE(kamikaze.vivant());
    cible.defense = 100;
    kamikaze.toucher3(cible, coup);
    EXPECT_TRUE(kamikaze.detruit());
}

TEST(Combattant, ABlowOnOrByTheHeroShowsItsDamageEvenWhenItsKindShowsNothing)
{
    Scene scene;
    auto& loup = scene.poser<Combattant>("wolf", 0, 0, 1);
    auto& tour = scene.poser<BatimentOffensif>("tower", 0, 100, 1);
    auto& mannequin = scene.poser("dummy", 100, 200, 1);
    Joueur& heros = scene.heros();
    const struct {
        Attaquant& attaquant;
        Vivant& cible;
        bool chiffre;
    } cas[] = {{heros, mannequin, true}, {loup, heros, true}, {tour, heros, true}, {loup, mannequin, false}};
    for (const auto& [attaquant, cible, chiffre] : cas) {
        // The wolf strikes in two rows and its second journal must be empty, so each row needs a
        // new one.
        const auto& effets = scene.journal(dynamic_cast<Perso&>(attaquant), EffetEvent::EFFET);
        scene.dicter({0, 0, 0});
        const int degats = attaquant.toucher3(cible, {.score = 100});
        ASSERT_GT(degats, 0);
        ASSERT_THAT(effets, SizeIs(chiffre ? 1 : 0)) << cible.race();
        if (chiffre) {
            EXPECT_EQ(effets[0].effet, nullptr);
            EXPECT_EQ(effets[0].score, -degats);
        }
    }
}

TEST(Combattant, ALineEffectIsStretchedFromTheAttackerToTheHit)
{
    Scene scene;
    auto& loup = scene.poser<Combattant>("wolf", 0, 180, 0);
    const auto& effets = scene.journal(loup, EffetEvent::EFFET);
    auto& cible = scene.poser("dummy", 100, 200);
    scene.dicter({0, 0.5, 0.5});
    // Draws of 0.5 put the hit at (100, 170). The line starts from the wolf's (0, 180) shifted by
    // origine, so from (0, 170): it is level, its middle is x = 50, and 100 pixels give a scale of
    // 5, or 20 pixels a unit.
    loup.toucher3(cible, {.score = 100, .effetLigne = scene.fiche("spark"), .origine = {0, -10}});
    ASSERT_THAT(effets, SizeIs(1));
    EXPECT_EQ(std::tuple(effets[0].x, effets[0].y, effets[0].rotation, effets[0].echelleX), std::tuple(50, 170, 0, 5));
}

TEST(Combattant, ClosesInThenStrikesAtEachCooldownWhichAPauseStartsOver)
{
    Scene scene(R"({"guard": {"attackTime": 2, "range": 4}})");
    auto& garde = scene.poser<Combattant>("guard", 100, 500, 0);
    auto& mur = scene.poser("wall", 160, 500);
    const auto& coups = scene.journal(mur, PersosEvent::ACTUALISER_VIE);

    // Four steps of 6 bring it to the 16 + 16 + 4 pixels from which it strikes at the fifth.
    garde.attaquer(mur);
    // The fifth step falls at 400, so nothing has been struck at 399. The next wait ends at 2400
    // and takes in the blows at 400 and 2400.
    scene.avancer(399);
    EXPECT_EQ(garde.x(), 124);
    EXPECT_THAT(coups, IsEmpty());
    scene.avancer(1 + 2000);
    EXPECT_THAT(coups, SizeIs(2));

    // The pause comes 1500 ms into a cooldown of 2000. If the remainder were kept, the next blow
    // would fall 500 ms after the resume instead of 2000.
    scene.avancer(1500);
    garde.pause();
    scene.avancer(5000);
    garde.reprendre();
    scene.avancer(1999);
    EXPECT_THAT(coups, SizeIs(2));
    scene.avancer(1);
    EXPECT_THAT(coups, SizeIs(3));

    garde.attaquer(mur);
    garde.preparer_attaques();
    scene.avancer(80);
    EXPECT_THAT(coups, SizeIs(4));
}

TEST(Combattant, AfterAKillItTakesAnEnemyNearTheVictimOrStopsAndOnlyFightersRise)
{
    Scene scene(R"({"guard": {"attack": 10000, "kill": {"create": [{"id": "troll"}, {"id": "missing"}]}}})");
    auto& garde = scene.poser<Combattant>("guard", 470, 500, 0);
    // The second wolf is 107 pixels from the first victim and is taken next. The third is 108 from
    // the second and is left alone, so the two distances stand on either side of the limit.
    auto& premier = scene.poser("wolf", 500, 500);
    auto& voisin = scene.poser("wolf", 607, 500);
    scene.poser("wolf", 715, 500);
    garde.attaquer(premier);
    garde.suitOrdre = true;

    scene.avancer(80);
    EXPECT_EQ(garde.cibleCombat.get(), &voisin);
    ASSERT_EQ(scene.persos.nombre_persos("troll"), 1);
    scene.tous<Soldat>()[0]->mourir();
    garde.toucher3(voisin, {.score = 10000});
    EXPECT_TRUE(garde.enAttente());
    EXPECT_FALSE(garde.suitOrdre);

    garde.attaquer(scene.poser("wall", 470, 510));
    scene.avancer(1000);
    EXPECT_EQ(scene.persos.nombre_persos("wall"), 0);
    EXPECT_EQ(scene.persos.nombre_persos("troll"), 0);
}

TEST(Combattant, AnOrderEndsWhenAnotherKillsItsTarget)
{
    // At 30 the target dies close beside the guard, at 900 while the guard is still walking
    // towards it.
    for (const double eloignement : {30, 900}) {
        Scene scene;
        auto& garde = scene.poser<Combattant>("guard", 100, 500, 0);
        auto& cible = scene.poser("dummy", 100 + eloignement, 500);
        garde.attaquer(cible);
        garde.suitOrdre = true;
        scene.avancer(200);
        cible.mourir();
        scene.avancer(1000);
        EXPECT_FALSE(garde.suitOrdre) << eloignement;
        EXPECT_TRUE(garde.enAttente());
    }
}

TEST(Combattant, StrikesBackUnlessItHasSomethingBetterToDo)
{
    Scene scene;
    auto& garde = scene.poser<Combattant>("guard", 500, 500, 0);
    auto& loup = scene.poser("wolf", 540, 500);
    auto& tour = scene.poser("tower", 1500, 500);
    // Each call leaves the guard with the target that the next call finds, so their sequence
    // matters. Without ia it keeps the tower it already fights; with ia it leaves the tower for
    // the wolf, but not the wolf for the tower.
    const auto riposte = [&](Vivant& agresseur) {
        garde.riposter(agresseur);
        return garde.cibleCombat.get() == &agresseur;
    };
    EXPECT_TRUE(riposte(tour));
    EXPECT_FALSE(riposte(loup));
    garde.ia = true;
    EXPECT_TRUE(riposte(loup));
    EXPECT_FALSE(riposte(tour));
    // Walking off has to drop the wolf as target, or the next check would still find it there.
    garde.aller(0, 0);
    garde.suitOrdre = true;
    EXPECT_FALSE(riposte(loup));
    garde.suitOrdre = false;
    EXPECT_TRUE(riposte(loup));
}

TEST(Combattant, AComputerArcherBacksAwayFromWhatItProvokes)
{
    Scene scene;
    Artisan& archere = scene.habitante();
    archere.ia = true;
    archere.ajouter_objet("bow");
    // riposter is called on the wolf, yet the archer is the one who reacts: a wolf at 636 leaves
    // her waiting, one at 600 sends her the other way, to x = 400.
    scene.poser<Combattant>("wolf", 636, 500).riposter(archere);
    EXPECT_TRUE(archere.enAttente());
    scene.poser<Combattant>("wolf", 600, 500).riposter(archere);
    EXPECT_EQ(archere.destination(), (Vec2{400, 500}));
    EXPECT_TRUE(archere.iaMemoireCible);
}

TEST(CombattantAvance, AShortAttackWaitsWhileALongOneKeepsTheTargetAtADistance)
{
    Scene scene(
        R"({"guard": {"attacks": [{"attack": 7, "attackTime": 0.5, "range": 200, "missile": "dart", "attackDY": -9},
                                          {"attack": 9, "attackTime": 1, "range": 200, "missile": "missing"}]}})");
    auto& garde = scene.poser<CombattantAvance>("guard", 300, 500, 0);
    auto& cible = scene.poser("dummy", 500, 500);
    const auto& tirs = scene.journal(garde, ProjectileEvent::CREER);
    garde.attaquer(cible);
    scene.avancer(80);
    EXPECT_EQ(cible.vie->score(), 1000) << "a bow without its arrow's record is no sword with a long reach";
    scene.avancer(1000);
    // The shots leave at 80, 580 and 1080, all from the first listed attack; the one whose missile
    // has no record adds none. At 200 pixels the guard is already in range for them, so it does
    // not walk.
    ASSERT_THAT(tirs, SizeIs(3));
    EXPECT_EQ(std::tuple(tirs[0].no, tirs[0].attaque, tirs[0].y, tirs[0].decalageY), std::tuple(1, 7, 491, -9));
    EXPECT_EQ(garde.x(), 300);
    EXPECT_FALSE(garde.attaque.attaqueEnCours());

    cible.placer({330, 500});
    scene.avancer(80);
    EXPECT_TRUE(garde.attaque.attaqueEnCours());
}

TEST(Soldat, RalliesThenGoesBackToItsPostAndTurnsItsBackOnTheReference)
{
    Scene scene(R"({"guard": {"created": {"move": {"y": 64, "randomX": 32}}}})");
    // A draw of 0 gives the left end of a 32 pixel span centred on 500: 500 - 16 = 484.
    scene.dicter({0});
    auto& soldat = scene.poser<Soldat>("guard", {.position = {500, 500}, .equipe = 0, .soldat = true});
    scene.avancer(2000);
    EXPECT_EQ(soldat.position(), (Vec2{484, 564}));
    EXPECT_FALSE(soldat.revenirPositionOrigine);

    // Each row pairs the reference's offset from the post with the facing expected: 0 down, 1 up,
    // 2 left, 3 right. With no offset the soldier faces right.
    const std::pair<Vec2, int> cas[] = {{{9, 0}, 2}, {{0, 9}, 1},  {{0, -9}, 0}, {{-9, 0}, 3},
                                        {{9, 9}, 1}, {{9, -9}, 0}, {{-9, 9}, 3}, {{0, 0}, 3}};
    for (const auto& [reference, orientation] : cas) {
        soldat.definir_origine(484, 600, 484 + reference.x, 600 + reference.y);
        EXPECT_EQ(soldat.origineOrientation, orientation) << reference.x << ", " << reference.y;
    }
    // The last row above left the post facing right, which the final check relies on. The first
    // call only walks there; the second, made on the spot, turns the soldier.
    soldat.revenir_origine();
    scene.avancer(2000);
    EXPECT_EQ(soldat.position(), (Vec2{484, 600}));
    EXPECT_TRUE(soldat.revenirPositionOrigine) << "it has yet to turn";
    soldat.revenir_origine();
    EXPECT_EQ(soldat.orientation, Mobile::ORIENTATION_DROITE);
}

TEST(Guerisseur, GivesItsWholePoolAndDiesOfTheNextHeal)
{
    Scene scene;
    auto& soigneur = scene.poser<Guerisseur>("medic", 500, 500, 0);
    auto& allie = scene.poser("guard", 540, 500, 0);
    // The wound of 10 is smaller than the pool, yet a single heal empties it: the surplus is not
    // kept.
    soigneur.ajouter_bonus(30.9);
    allie.editer_vie(-10);
    const auto& barres = scene.journal(allie, PersosEvent::ACTUALISER_VIE);
    soigneur.attaquer(allie);
    scene.avancer(2000);
    EXPECT_EQ(allie.vie->score(), 100);
    EXPECT_THAT(barres, SizeIs(1));
    EXPECT_EQ(soigneur.scoreGuerison, 0);
    EXPECT_TRUE(soigneur.vivant() && soigneur.enAttente());

    auto& ennemi = scene.poser("dummy", 900, 900);
    soigneur.toucher3(ennemi, {.score = 100});
    EXPECT_TRUE(ennemi.blesse());

    allie.editer_vie(-60);
    // With the pool at 0 the heal still gives back all 60 points, and costs the healer its life.
    EXPECT_EQ(soigneur.toucher3(allie, {}), 60);
    EXPECT_FALSE(allie.blesse() || soigneur.vivant());
}

TEST(BatimentMobile, GuardsWhereItWasBuiltAndIsMendedAndPlunderedLikeABuilding)
{
    Scene scene(R"({"golem": {"build": {"costRessource": {"wood": 10}}}})");
    const Ville& ville = *scene.persos.villes[0];
    auto& golem = scene.poser<BatimentMobile>("golem", ville.x - 100, ville.y, 0);
    // The town is to the golem's right, so it stands guard facing left (2), with its back to the
    // town.
    EXPECT_EQ(std::tuple(golem.origineX, golem.origineOrientation, golem.ordre), std::tuple(ville.x - 100, 2, 0));
    EXPECT_EQ(scene.poser<BatimentMobile>("golem", 100, 900).origineOrientation, Mobile::ORIENTATION_DROITE);

    golem.editer_vie(-25);
    EXPECT_EQ(golem.reparationRestante(), 3);
    Artisan& ouvriere = scene.poser<Artisan>("woman", golem.x(), golem.y() + 10, 0);
    // A repair order given while the golem walks comes to nothing, so it is repeated once the
    // golem has stopped.
    golem.aller(0, 0);
    ouvriere.aller_reparer(golem);
    scene.avancer(80);
    EXPECT_TRUE(ouvriere.enAttente()) << "not while it walks";
    golem.arreter();
    ouvriere.aller_reparer(golem);
    scene.avancer(3080);
    EXPECT_FALSE(golem.blesse());

    golem.subir(100, ouvriere);
    EXPECT_THAT(scene.tous<Tresor>(), SizeIs(2));
}

} // namespace
} // namespace tarvel::jeuModele
