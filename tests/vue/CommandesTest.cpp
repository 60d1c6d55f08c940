/*
 * Plays pointer gestures on the view and checks the orders that go out to the simulation, with
 * what the screen shows meanwhile. Gestures enter through tap, drag, hover, wheel and raw touches,
 * and the state that a simulation would report enters through ecrire and envoyer. Orders come back
 * through recus, which hands over what arrived since the last read and empties the list, so a test
 * must read or discard earlier messages before it counts new ones. Id 0 is the hero, and selected
 * soldiers take an order in his place.
 */
#include "Banc.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "tarvel/jeuVue/RectangleSelection.h"
#include "tarvel/jeuVue/hote/Selection.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/barres/BarreEvent.h"
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"
#include "tarvel/jeuVue/iu/barres/Barres.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"

namespace tarvel::jeuVue {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class CommandesTest : public Banc {
protected:
    void SetUp() override { jouer(); }

    /// Soldiers 1 and 2, selected.
    void selectionner()
    {
        // The rectangle leaves out 3, which is no serviteur, and 4, which stands at x = 400, on
        // the very edge where the drag starts. The drag runs leftwards and upwards, so its corners
        // come in reverse order.
        creer({.id = 1, .race = "guard", .serviteur = true, .x = 300, .y = 300});
        creer({.id = 2, .race = "guard", .serviteur = true, .x = 340, .y = 300, .largeur = 40});
        creer({.id = 3, .race = "guard", .x = 320, .y = 300});
        creer({.id = 4, .race = "guard", .serviteur = true, .x = 400, .y = 300});
        drag({400, 350}, {90, 250});
    }

    double zoom() { return scene().zoneJeu->scale_x(); }
};

// The three trees overlap at (400, 280). Tree 3 stands lowest on the screen but is not clickable,
// so the tap passes through it to tree 1, which at y = 310 is in front of tree 2 at 300.
TEST_F(CommandesTest, ATapGoesToTheEntityInFrontOrElseToTheGround)
{
    creer({.id = 1, .race = "tree", .cliquable = true, .x = 400, .y = 310});
    creer({.id = 2, .race = "tree", .cliquable = true, .x = 400, .y = 300});
    creer({.id = 3, .race = "tree", .x = 400, .y = 320});
    tap({400, 280});
    EXPECT_THAT(recus(p->messageJoueurAllerPerso), ElementsAre(FieldsAre(0, 1)));

    hover({400, 280});
    EXPECT_EQ(stage.shown_cursor(), Cursor::HAND);
    // The picture is 32 wide and centred on x = 400, so 416 is the first point past its right
    // edge.
    hover({416, 280});
    EXPECT_EQ(stage.shown_cursor(), Cursor::ARROW);

    drag({600, 300}, {632, 332});
    EXPECT_THAT(recus(p->messageJoueurDeplacer), ElementsAre(FieldsAre(0, 632, 332))) << "32 points is no drag yet";
}

TEST_F(CommandesTest, ATapPutsTheTooltipAwayUntilThePointerMovesOn)
{
    creer({.id = 1, .race = "tree", .cliquable = true, .x = 400, .y = 300});
    // The tooltip object exists whether it shows or not; being on the stage is what tells.
    const auto legende = [&] { return iu().fixes().infoBulle->stage() != nullptr; };
    hover({400, 280});
    ASSERT_TRUE(legende());

    // The hero walks to the tree, under a name that would hide him; the pointer resting there names nothing.
    tap({400, 280});
    EXPECT_FALSE(legende());
    hover({400, 280});
    EXPECT_FALSE(legende());
    hover({401, 280});
    EXPECT_TRUE(legende());
}

TEST_F(CommandesTest, WhatCanBeTappedDependsOnTheHerosLifeAndTheEntitysWounds)
{
    creer({.id = 1, .race = "tree", .cliquable = true, .x = 400, .y = 300});
    creer({.id = 2, .race = "hut", .cliquableMort = true, .x = 500, .y = 300});
    creer({.id = 3, .race = "hut", .cliquableBlesse = true, .x = 600, .y = 300});
    // A tap that finds no target leaves no id in the result, and recus empties the list, so a
    // later round does not see the targets of an earlier one.
    const auto atteints = [&] {
        for (const double x : {400, 500, 600})
            tap({x, 280});
        std::vector<int> ids;
        for (const auto& ordre : recus(p->messageJoueurAllerPerso))
            ids.push_back(ordre.cibleId);
        return ids;
    };
    EXPECT_THAT(atteints(), ElementsAre(1));
    // Half its life makes 3 answer through cliquableBlesse, and the hero's death makes 2 answer
    // through cliquableMort while tree 1 stops answering.
    ecrire(p->actualiserVie, {3, 0.5});
    ecrire(p->actualiserFantome, {0, true});
    EXPECT_THAT(atteints(), ElementsAre(2, 3));
    ecrire(p->actualiserVisible, {2, false});
    ecrire(p->actualiserFantome, {3, true});
    EXPECT_THAT(atteints(), IsEmpty());
}

// Both camps share one record, so it is ennemi that decides between an attack order and the
// production bar.
TEST_F(CommandesTest, AProducerOpensItsBarUntilItFallsButAnEnemyBarracksIsAttacked)
{
    creer({.id = 1, .race = "camp", .cliquable = true, .ennemi = true, .x = 400, .y = 300});
    creer({.id = 2, .race = "camp", .cliquable = true, .x = 500, .y = 300});
    tap({400, 280});
    tap({500, 280});
    EXPECT_THAT(recus(p->messageJoueurAllerPerso), ElementsAre(FieldsAre(0, 1)));
    EXPECT_EQ(iu().chargee().barres->barreFabricationObjet->cibleId, 2);

    // The bar belongs to camp 2, so the fall of camp 1 must leave it open.
    ecrire(p->detruire, {1});
    advance(1'000);
    EXPECT_TRUE(iu().chargee().barres->barreFabricationObjet->affichee());
    ecrire(p->detruire, {2});
    advance(1'000);
    EXPECT_FALSE(iu().chargee().barres->barreFabricationObjet->affichee());
}

TEST_F(CommandesTest, SelectedSoldiersTakeTheNextOrderAndNoMore)
{
    selectionner();
    EXPECT_FALSE(persos().joueur()->cercle());
    EXPECT_THAT(find_all<RectangleSelection>(), IsEmpty());
    tap({700, 300});
    tap({700, 300});
    // The first tap spends the selection, which is why the second one moves the hero. The soldiers
    // line up across their path, 40 apart, the width given to soldier 2.
    EXPECT_THAT(recus(p->messageJoueurDeplacer),
                ElementsAre(FieldsAre(1, 700, 300), FieldsAre(2, 700, 340), FieldsAre(0, 700, 300)));
    EXPECT_TRUE(persos().joueur()->cercle());

    selectionner();
    creer({.id = 9, .race = "guard", .cliquable = true, .ennemi = true, .x = 700, .y = 300});
    tap({700, 280});
    EXPECT_THAT(recus(p->messageJoueurAllerPerso), ElementsAre(FieldsAre(1, 9), FieldsAre(2, 9)));

    selectionner();
    iu().emit(iu::IUEvent::ORDRE_PATROUILLE);
    EXPECT_THAT(recus(p->messageJoueurDonnerOrdre), ElementsAre(FieldsAre(2, ElementsAre(1, 2))));
}

TEST_F(CommandesTest, TheDeadLeaveTheSelection)
{
    selectionner();
    ecrire(p->detruire, {1});
    // One soldier is still selected here; the hero gets his circle back when the last one is gone.
    EXPECT_FALSE(persos().joueur()->cercle());
    ecrire(p->detruire, {2});
    EXPECT_TRUE(persos().joueur()->cercle());
    tap({700, 300});
    EXPECT_THAT(recus(p->messageJoueurDeplacer), ElementsAre(FieldsAre(0, 700, 300)));
}

// Spacing is 10 and the walk goes up from y = 500 to 100. The first rank spans x = 80 to 120 at
// the target; the ninth place is the fourth of the second rank, 80 + 3 x 10 = 110, one spacing
// behind at y = 110.
TEST(Formation, NineSentUpwardsStandInRanksOfFiveAndFour)
{
    const std::vector<Vec2> places = Selection::formation(9, 10, {100, 100}, {100, 500});
    EXPECT_EQ(places.front(), (Vec2{80, 100}));
    EXPECT_EQ(places[4], (Vec2{120, 100}));
    EXPECT_EQ(places.back(), (Vec2{110, 110}));
}

TEST_F(CommandesTest, APinchZoomsAndIsNeitherATapNorADrag)
{
    services().versionOrdinateur = false;
    selectionner();
    press({500, 300}, 1);
    // Sixty points are enough for a drag, so the second finger must also undo the selection
    // rectangle that the first one began.
    move({560, 300}, 1);
    press({700, 300}, 2);
    // The gap between the fingers grows from 140 to 290, yet the expected zoom is 1.2 and not
    // their ratio.
    pointers({{1, TouchPhase::MOVED, {485, 300}}, {2, TouchPhase::MOVED, {775, 300}}});
    release({485, 300}, 1);
    release({775, 300}, 2);

    EXPECT_NEAR(zoom(), 1.2, 1e-9);
    EXPECT_THAT(recus(p->messageJoueurDeplacer), IsEmpty());
    EXPECT_THAT(find_all<RectangleSelection>(), IsEmpty());
    EXPECT_FALSE(persos().joueur()->cercle()) << "the selection stands";
}

TEST_F(CommandesTest, TheWheelZoomsBetweenTheMapsCoverAndThree)
{
    // The zoom glides, so it is read after 600 ms, once it has settled.
    const auto tourner = [&](int crans, double sens) {
        for (int i = 0; i < crans; ++i)
            wheel({640, 300}, sens);
        advance(600);
        return zoom();
    };
    tourner(1, 1);
    // A notch up multiplies by 1.2 and a notch down by 0.8, so the pair gives 0.96 and not 1.
    EXPECT_NEAR(tourner(1, -1), 0.96, 1e-9);
    EXPECT_EQ(tourner(20, 1), 3);
    // The map is 2048 x 1024 points. Covering the window takes the larger of 1280 / 2048 and 720 /
    // 1024, which is the second.
    EXPECT_EQ(tourner(20, -1), 720.0 / 1024);

    stage.add<ScrollContainer>(theme, 1280, 720)->add_item(std::make_shared<Quad>(1280, 2000));
    EXPECT_EQ(tourner(1, 1), 720.0 / 1024) << "over a list";
    stage.children().back()->remove_from_parent();

    // Covering 8192 points of width takes 8192 / 2048 = 4, above the usual limit of 3.
    resize(8192, 720);
    EXPECT_EQ(tourner(1, 1), 4) << "the lower bound wins";
}

TEST_F(CommandesTest, TheCameraFollowsWithinTheMapAndTheViewIsAnnouncedOnceAFrame)
{
    EXPECT_THAT(recus(p->messageJoueurVision), ElementsAre(MessageJoueurVision{0, 0, 1280, 720}));
    step(3);
    EXPECT_THAT(recus(p->messageJoueurVision), IsEmpty());

    for (int x = 100; x <= 2000; x += 20) {
        deplacer({0, x, 524});
        advance(80);
    }
    advance(3'000);
    // The view stops at the right edge, 2048 - 1280 = 768. Vertically it centres on the middle of
    // the hero, 524 - 24 = 500, which puts its top at 500 - 360 = 140.
    EXPECT_EQ(scene().zoneJeu->position(), (Vec2{1280 - 2048, -140}));
    recus(p->messageJoueurVision);

    // Two notches make 1.2 x 1.2 = 1.44, so the view announced is about 888 x 500, still against
    // the right edge and centred on y = 500. One message covers both notches.
    wheel({640, 300}, 1);
    wheel({640, 300}, 1);
    step();
    EXPECT_THAT(recus(p->messageJoueurVision), ElementsAre(MessageJoueurVision{1159, 250, 2047, 750}))
        << "where the camera is heading";
}

// The hut's record has chooseLocation and the guard's has not, so the guard is ordered at once
// while the hut first asks whether its 32 x 32 place is free.
TEST_F(CommandesTest, ABuildingThatNeedsAPlaceGoesThroughThePlacementTool)
{
    iu().emit(iu::BarreEvent::CREER_PERSO, {"guard"});
    iu().emit(iu::BarreEvent::CREER_PERSO, {"hut"});
    EXPECT_THAT(recus(p->messageJoueurCreerPerso), ElementsAre(FieldsAre(0, "guard")));
    const auto verifications = recus(p->messageJoueurVerifierEmplacement);
    ASSERT_FALSE(verifications.empty());
    EXPECT_THAT(verifications.back(), FieldsAre(true, ElementsAre(100), ElementsAre(300), 32, 32));

    // The test answers for the simulation: the place has to be reported free before it is
    // confirmed.
    envoyer(p->messageEmplacementConstructionLibre, {true});
    iu().fixes().choixEmplacement->valider();
    EXPECT_THAT(recus(p->messageJoueurValiderEmplacement),
                ElementsAre(FieldsAre(0, ElementsAre("hut"), ElementsAre(100), ElementsAre(300))));
}

} // namespace
} // namespace tarvel::jeuVue
