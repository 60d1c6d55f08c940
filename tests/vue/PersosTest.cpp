/*
 * Drives the entities of the game view with the records and messages a simulation would send, then
 * checks the result by reading pixels, bounds or the display tree. Records go into the queues of p
 * and take effect when these are drained; several written before one drain arrive together, which
 * some tests rely on. Time moves only through step() and advance(), so moments inside an animation
 * can be checked exactly. The hero has id 0 and stands at (100, 300) in the tests that probe its
 * pixels, and an entity's y is the line of its feet.
 */
#include "Banc.h"
#include "platform/core/Log.h"
#include "tarvel/jeuVue/effets/EffetAnimation.h"
#include "tarvel/jeuVue/effets/EffetTexte.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/jauges/JaugeVie.h"
#include "tarvel/jeuVue/iu/jauges/Jauges.h"
#include "tarvel/jeuVue/persos/Animation.h"
#include "tarvel/jeuVue/persos/Cible.h"

#include "support/Folders.h"

#include <fstream>
#include <numbers>
#include <set>
#include <string>

namespace tarvel::jeuVue {
namespace {

using C = ContenuDEssai;

// Starts the game before each test, so the hero already exists when a test body begins.
class PersosTest : public Banc {
protected:
    void SetUp() override { jouer(); }
};

TEST_F(PersosTest, LowerEntitiesCoverHigherOnesAndTheLastMovedTopsItsRow)
{
    creer({.id = 1, .race = "tree", .x = 400, .y = 300});
    creer({.id = 2, .race = "hut", .x = 400, .y = 300});
    EXPECT_TRUE(looks(pixel(400, 280), C::ARBRE)) << "a new one goes beneath its row";

    // Moving to the place where it already stands is enough to bring an entity to the top of its
    // row.
    deplacer({2, 400, 300});
    advance(500);
    EXPECT_TRUE(looks(pixel(400, 280), C::MAISON));

    // One pixel lower is enough to cover both entities of row 300, although the guard is new. The
    // arrow is ordered by its y of 310, and its decalageY of 20 does not put it behind the guard.
    creer({.id = 3, .race = "guard", .x = 400, .y = 301});
    creer({.id = 4, .race = "arrow", .x = 400, .y = 310, .decalageY = 20});
    EXPECT_TRUE(looks(pixel(400, 280), C::cellule(0, 0)));
    EXPECT_TRUE(looks(pixel(400, 305), WHITE));
}

TEST_F(PersosTest, AnEntityShowsOnlyWithinTheRows)
{
    // The last row shown is 32 * 32 + 120 = 1144, so 1145 is one too far. The entity exists all
    // the same: it is only kept off the stage, and a move to 1144 brings it on.
    const Perso* garde = creer({.id = 1, .race = "guard", .x = 400, .y = 32 * 32 + 121});
    EXPECT_FALSE(garde->stage());
    deplacer({1, 400, 32 * 32 + 120});
    advance(500);
    EXPECT_TRUE(garde->stage());
    deplacer({1, 400, -1});
    advance(500);
    EXPECT_FALSE(garde->stage());
}

TEST_F(PersosTest, AMoveLastsTheGapBetweenTwoBlocksAndResumingEndsIt)
{
    const Perso* garde = creer({.id = 1, .race = "guard", .x = 400, .y = 300});
    advance(20'000);
    // The 20 seconds of silence must not become the length of this move: 420 ms later it has to be
    // over.
    deplacer({1, 410, 300});
    advance(420);
    EXPECT_EQ(garde->x(), 410) << "a long silence is no measure of a step";

    // A move to the same place only marks the start of the gap to measure. The next one comes 6
    // steps later and so lasts 6 steps: after 3 of them the guard is half-way, at 410 + 60 * 3 / 6
    // = 440.
    deplacer({1, 410, 300});
    step(6);
    deplacer({1, 470, 300});
    step(3);
    EXPECT_NEAR(garde->x(), 440, 1);

    // Without another step, the pair of calls takes the guard from 440 straight to its goal.
    jeu->pause();
    jeu->reprendre();
    EXPECT_EQ(garde->x(), 470);
}

TEST_F(PersosTest, AWalkerShowsTheCellOfItsDirectionAndStep)
{
    p->creations.ecrire({.id = 1, .race = "guard", .x = 400, .y = 300, .largeur = 32, .hauteur = 48});
    ecrire(p->orientation, {1, MessagePersoOrienter::GAUCHE});
    // Steps 0 and 2 share the standing cell in column 0, and 1 and 3 show the two strides. Row 2
    // of the sheet faces left.
    for (const auto& [pas, colonne] : {std::pair{0, 0}, {1, 1}, {2, 0}, {3, 2}}) {
        deplacer({1, 400, 300, pas});
        EXPECT_TRUE(looks(pixel(400, 280), C::cellule(2, colonne))) << pas;
    }
}

TEST_F(PersosTest, AWaderSinksAndIsCutAtEveryQuality)
{
    creer({.id = 1, .race = "guard", .x = 400, .y = 300});
    // Runs on the hero at x = 100 and on the guard at x = 400. A depth of 8 lowers the top of a
    // 48-high figure from 252 to 260, between the probes at 258 and 262, and what lies under the
    // water line, between 295 and 297, is not drawn. The probes stand 14 from the middle, near the
    // figure's edge.
    for (const auto& [id, x] : {std::pair{0, 100}, {1, 400}}) {
        ecrire(p->decalageY, {id, 8});
        const Bitmap ecran = screenshot();
        EXPECT_TRUE(looks(ecran.rgb(x + 14, 258), C::HERBE));
        EXPECT_TRUE(looks(ecran.rgb(x + 14, 262), C::cellule(0, 0)));
        EXPECT_TRUE(looks(ecran.rgb(x + 14, 295), C::cellule(0, 0)));
        EXPECT_TRUE(looks(ecran.rgb(x + 14, 297), C::HERBE));
        ecrire(p->decalageY, {id, 0});
        EXPECT_TRUE(looks(pixel(x + 14, 297), C::cellule(0, 0)));
    }
}

TEST_F(PersosTest, ALookStacksItsTintedLayersAndSkipsThoseThatCannotBeHad)
{
    // Reads the hero's pixel near the top of the figure, where the third layer lies over the
    // others. In a layer's pair the first number picks the item, with -1 for none, and the second
    // its colour.
    const auto porter = [&](messages::Apparence apparence) {
        ecrire(p->apparence, {0, std::move(apparence)});
        return pixel(100, 255);
    };
    EXPECT_TRUE(looks(porter({{0, {}}, {-1, {}}, {0, 1}}), 0x00FF00)) << "a place among the layer's colours";
    EXPECT_TRUE(looks(porter({{0, {}}, {-1, {}}, {0, 0x0000FF}}), 0x0000FF)) << "an item's own colour";
    // None of the three entries gives a layer here, so the blue of the look before is still on
    // show.
    EXPECT_TRUE(looks(porter({{-1, {}}, {5, {}}, {1, {}}}), 0x0000FF)) << "no layer left: the figure stays";
    EXPECT_TRUE(looks(porter({{0, {}}, {-1, {}}, {1, {}}}), C::cellule(0, 0))) << "a damaged layer";

    // With the file gone, the layer can only come from what was loaded earlier. Two looks are then
    // queued for the same entity, and the second must win.
    std::filesystem::remove(contenu.path() / "data/hat/a.png");
    p->apparence.ecrire({0, {{0, {}}}});
    EXPECT_TRUE(looks(porter({{0, {}}, {-1, {}}, {0, 0}}), 0xFF0000)) << "the later of two, with no file read again";
}

TEST_F(PersosTest, EachStatesTintLiesOverTheOthersAndLiftingOneLeavesTheRest)
{
    // A later state than the penalties' tints the figure as a new state's operation would, beside their tint.
    const auto gris = [](Argb couleur) { return looks(couleur, Rgb(couleur & 0xFF) * 0x010101); };
    Perso& heros = *persos().trouver(0);
    const Argb nu = pixel(100, 280);
    ecrire(p->couleur, {0, 0x0000FF});
    const Argb teint = pixel(100, 280);
    // If the tint changed nothing at this pixel, the comparisons below would prove nothing.
    ASSERT_FALSE(looks(teint, nu));

    heros.teinter(EtatPerso::monture, ColorMatrix::greyscale());
    EXPECT_TRUE(gris(pixel(100, 280))) << "the later state's tint lies over the penalty's";
    heros.teinter(EtatPerso::monture, std::nullopt);
    EXPECT_TRUE(looks(pixel(100, 280), teint)) << "lifting it gives the penalty's back";

    heros.teinter(EtatPerso::monture, ColorMatrix::greyscale());
    // A colour of -1 lifts the penalty's tint, as std::nullopt does for a tint set directly.
    ecrire(p->couleur, {0, -1});
    EXPECT_TRUE(gris(pixel(100, 280))) << "lifting the penalty's leaves the other";
    heros.teinter(EtatPerso::monture, std::nullopt);
    EXPECT_TRUE(looks(pixel(100, 280), nu));
}

TEST_F(PersosTest, ARiderSitsOnOneMountThatCoversItOnlyWhenFacingDown)
{
    ecrire(p->monture, {0, "pony"});
    // The same mount is sent twice on purpose: the count of 2 is the hero and a single mount.
    ecrire(p->monture, {0, "pony"});
    EXPECT_EQ(find_all<Mobile>().size(), 2);
    EXPECT_TRUE(looks(pixel(100, 233), C::cellule(0, 0)));
    EXPECT_TRUE(looks(pixel(100, 230), C::HERBE));
    EXPECT_TRUE(looks(pixel(100, 275), C::PONEY));
    EXPECT_TRUE(looks(pixel(122, 275), C::PONEY));

    // Facing up, the rider is drawn over the mount, so the pixel at y = 275 that showed the pony
    // now shows the rider.
    ecrire(p->orientation, {0, MessagePersoOrienter::HAUT});
    deplacer({0, 100, 300, 1});
    EXPECT_TRUE(looks(pixel(100, 231), C::cellule(1, 0))) << "it rises with the stride and keeps its standing pose";
    EXPECT_TRUE(looks(pixel(100, 275), C::cellule(1, 0)));
    for (const auto& [pas, haut] : {std::pair{2, C::HERBE}, {3, C::cellule(1, 0)}}) {
        deplacer({0, 100, 300, pas});
        EXPECT_TRUE(looks(pixel(100, 231), haut)) << "and between strides stands down again: " << pas;
    }

    // No mount can be shown for this name. The old one goes all the same, and the rider is back on
    // the ground, with its feet at 298 again.
    ecrire(p->monture, {0, "unicorn"});
    EXPECT_EQ(find_all<Mobile>().size(), 1);
    EXPECT_TRUE(looks(pixel(100, 298), C::cellule(1, 0)));
}

TEST_F(PersosTest, ARiderSinksWithItsMountUntilTheWaterPassesTheSeatAndIsThenKeptWholeAboveIt)
{
    ecrire(p->monture, {0, "stick"});
    struct Cas {
        int profondeur;
        int haut; ///< the rider's first row
        int bas;  ///< its last
    };
    // The rider stays 48 rows high in both cases: 298 - 251 + 1 and 301 - 254 + 1. Between depths
    // 1 and 8 it would sink 7 rows if it followed the mount all the way, to 258, but it stops at
    // 254, after 3.
    for (const auto& [profondeur, haut, bas] : {Cas{1, 251, 298}, Cas{8, 254, 301}}) {
        SCOPED_TRACE(profondeur);
        ecrire(p->decalageY, {0, profondeur});
        const Bitmap ecran = screenshot();
        EXPECT_TRUE(looks(ecran.rgb(100, haut - 2), C::HERBE));
        EXPECT_TRUE(looks(ecran.rgb(100, haut + 1), C::cellule(0, 0)));
        EXPECT_TRUE(looks(ecran.rgb(100, bas), C::cellule(0, 0))) << "the rider is not cut";
        EXPECT_FALSE(looks(ecran.rgb(100, bas + 1), C::cellule(0, 0)));
    }
    // Probed 22 to the side of the hero, where the mount sticks out beyond the rider.
    EXPECT_TRUE(looks(pixel(122, 290), C::PONEY));
    EXPECT_TRUE(looks(pixel(122, 298), C::HERBE)) << "the mount is";
}

TEST_F(PersosTest, RecordsThatComeBeforeACreationAreHeldForIt)
{
    // The destruction comes before its creation and is held too, so the creation that follows
    // yields no entity.
    ecrire(p->detruire, {1});
    EXPECT_FALSE(creer({.id = 1, .race = "tree"}));
    EXPECT_FALSE(creer({.id = 2, .race = "unknown"}));

    // Counted before the creations, as the hero is a Mobile already. The camp and the hut add
    // none, which leaves the human and its pony for the + 2.
    const std::size_t marcheurs = find_all<Mobile>().size();
    ecrire(p->apparence, {3, {{0, {}}}});
    ecrire(p->couleur, {3, 0x0000FF});
    ecrire(p->monture, {3, "pony"});
    ecrire(p->actualiserVie, {3, 0.5});
    ecrire(p->actualiserBulle, {3, "Hello"});
    ecrire(p->orientation, {3, MessagePersoOrienter::HAUT});
    envoyer(p->messagePersoActualiserCaserne, {4, 3});
    ecrire(p->rotation, {5, 0.5});
    creer({.id = 3, .race = "human", .x = 400, .y = 300});
    creer({.id = 4, .race = "camp", .x = 600, .y = 300});
    creer({.id = 5, .race = "hut", .x = 200, .y = 300});

    EXPECT_TRUE(looks(pixel(400, 255), 0x780024)) << "the look and its tint";
    EXPECT_EQ(find_all<Mobile>().size(), marcheurs + 2) << "the rider and its mount";
    EXPECT_EQ(dynamic_cast<Mobile&>(*persos().trouver(3)).orientation(), MessagePersoOrienter::BAS)
        << "a turn is not held";
    EXPECT_TRUE(persos().jauges().blesse(3));
    EXPECT_TRUE(affiche_texte("Hello"));
    EXPECT_TRUE(affiche_texte("x3"));
    EXPECT_DOUBLE_EQ(persos().trouver(5)->rotation(), 0.5);
    // A garrison of 0 removes the number altogether; it is not shown as "x0".
    envoyer(p->messagePersoActualiserCaserne, {4, 0});
    EXPECT_FALSE(affiche_texte("x0") || affiche_texte("x3"));
}

TEST(PersosPage, NamesTheStatesThatWaitForTheirEntitysCreation)
{
    std::ifstream fichier(support::source_folder() / "docs/game-view.md");
    std::string ligne;
    while (std::getline(fichier, ligne) && !ligne.starts_with("| the states "))
        ;
    // A page that cannot be opened leaves the line empty as well, so this also catches a wrong
    // folder.
    ASSERT_FALSE(ligne.empty()) << "docs/game-view.md has lost its row of the states that wait for a creation";
    // The search starts at 2 to pass the bar that opens the row, so the cut falls at the end of
    // the first cell.
    const std::string cellule = ligne.substr(0, ligne.find(" |", 2));
    std::set<std::string> decrits;
    // Takes what stands between each pair of backticks, then looks for the next pair after the
    // closing one. With an opening mark at 0 and a closing one at 4, the name is the 3 characters
    // from 1.
    for (std::size_t debut = cellule.find('`'); debut != std::string::npos;
         debut = cellule.find('`', cellule.find('`', debut + 1) + 1))
        decrits.insert(cellule.substr(debut + 1, cellule.find('`', debut + 1) - debut - 1));

    std::set<std::string> attendent;
    // The state is a template parameter because DeclarationEtat needs it at compile time to give
    // its name.
    pour_chaque_etat([&]<EtatPerso etat>() {
        if (Persos::attend_sa_creation(etat))
            attendent.emplace(DeclarationEtat<etat>::nom);
    });
    EXPECT_EQ(decrits, attendent) << "the row of docs/game-view.md and the rows of Affichage (jeuVue/Persos.cpp) that "
                                     "say ATTEND_SA_CREATION name other states";
}

TEST_F(PersosTest, ALoadOutlivesItsFirstAskerAndAFailedOneIsGivenUp)
{
    // Both huts ask for the same picture, and the one that asked first is destroyed before a step
    // has run. The second must still receive it.
    for (const int id : {1, 2})
        persos().creer_perso({.id = id, .race = "hut", .x = 400, .y = 300, .largeur = 32, .hauteur = 48});
    persos().detruire_perso(1);
    step();
    EXPECT_TRUE(looks(pixel(400, 280), C::MAISON));

    int plaintes = 0;
    const log::Redirect journal([&](std::string_view) { ++plaintes; });
    // Three entities share one picture that cannot be loaded: each is still created, without an
    // animation, and the log gets one line for the three.
    for (const int id : {3, 4, 5})
        EXPECT_FALSE(creer({.id = id, .race = "lost"})->animable());
    EXPECT_EQ(plaintes, 1);
}

TEST_F(PersosTest, AProjectilePooledWhileItPopsComesBackAtFullSize)
{
    creer({.id = 1, .race = "axe", .x = 400, .y = 300});
    Perso* hache = creer({.id = 2, .race = "axe", .x = 400, .y = 300, .anim = "pop"});
    step(2);
    EXPECT_LT(hache->scale_x(), 0.5);
    // The pointer is still used after the destruction, because the projectile is kept for reuse
    // and not freed. Its rotation must not advance during the 5 steps it spends there.
    ecrire(p->detruire, {2});
    step(5);
    EXPECT_DOUBLE_EQ(hache->rotation(), 1) << "it spins only while it shows";

    // The new id gets the same object back, so the scale left by the interrupted pop has to be
    // reset.
    EXPECT_EQ(creer({.id = 3, .race = "axe", .x = 500, .y = 200}), hache);
    EXPECT_EQ(hache->scale_x(), 1);
    EXPECT_EQ(hache->position(), (Vec2{500, 200}));
}

TEST_F(PersosTest, SitesShowTheirStepAndWorkshopsPlayFiveTimes)
{
    creer({.id = 1, .race = "site", .x = 400, .y = 300, .largeur = 48});
    ecrire(p->actualiserEtape, {1, 7});
    EXPECT_TRUE(looks(pixel(400, 280), C::etape(7)));

    // The cast to a reference throws if the mill is not an Animation, which fails the test at
    // once.
    const auto& moulin = dynamic_cast<Animation&>(*creer({.id = 2, .race = "mill", .x = 600, .y = 300, .largeur = 48}));
    ecrire(p->animer, {2, "work"});
    // Just before 5 seconds the last of the five rounds is still running, on frame 11; 600 ms
    // later it has ended and the mill rests on frame 0.
    advance(4'960);
    EXPECT_EQ(moulin.animation()->frame(), 11);
    advance(600);
    EXPECT_EQ(moulin.animation()->frame(), 0);
}

TEST_F(PersosTest, OnlyTheTurretOfATowerTurnsAndItKeepsItsWorldSize)
{
    services().graphismes.qualitePersos = 2;
    creer({.id = 1, .race = "cannon", .x = 400, .y = 300});
    // The turret ends 40 to the right of the tower's middle, between the probes at 438 and 442,
    // even though the quality is 2.
    EXPECT_TRUE(looks(pixel(438, 284), C::etape(0)));
    EXPECT_TRUE(looks(pixel(442, 284), C::HERBE));

    ecrire(p->rotation, {1, std::numbers::pi / 2});
    ecrire(p->animer, {1, "shoot"});
    advance(1'000);
    // After a quarter turn the turret points down, so it is found below the tower's middle; the
    // base at (388, 255) has not turned with it.
    EXPECT_TRUE(looks(pixel(400, 320), C::etape(1)));
    EXPECT_TRUE(looks(pixel(388, 255), C::MAISON));
}

TEST_F(PersosTest, ALifeBarShowsOnlyOnTheWoundedAndFollowsThem)
{
    creer({.id = 1, .race = "guard", .x = 400, .y = 300});
    using Vie = iu::JaugeVie;
    // The bounds belong to the lower band: 0.71 is still good, 0.7 is already medium and 0.3
    // already bad. At 1.0 and at 0.0 there is no bar, and the grass shows.
    for (const auto& [niveau, couleur] : {std::pair{0.71, Vie::COULEUR_BIEN},
                                          {0.7, Vie::COULEUR_MOYEN},
                                          {0.3, Vie::COULEUR_MAL},
                                          {1.0, C::HERBE},
                                          {0.0, C::HERBE}}) {
        persos().actualiser_vie_perso(1, niveau);
        EXPECT_TRUE(looks(pixel(388, 304), couleur)) << niveau;
    }

    ecrire(p->actualiserVie, {1, 0.5});
    deplacer({1, 500, 300});
    advance(500);
    // At half life the bar, centred on x = 500, is filled up to its middle: 498 is coloured and
    // 502 is empty.
    EXPECT_TRUE(looks(pixel(498, 304), Vie::COULEUR_MOYEN));
    EXPECT_TRUE(looks(pixel(502, 304), BLACK));
    ecrire(p->actualiserVisible, {1, false});
    EXPECT_TRUE(looks(pixel(498, 304), C::HERBE));
}

TEST_F(PersosTest, WorkShowsOverTheHeroAndTheStockOnTheTargetsFarSide)
{
    creer({.id = 1, .race = "tree", .x = 200, .y = 300});
    envoyer(p->messageJaugeTravail, {0, 0.5});
    envoyer(p->messageCibleQuantiteJoueur, {1, 5, 10});
    EXPECT_TRUE(looks(pixel(90, 244), WHITE));
    // The hero at x = 100 is left of the tree at 200, so the stock stands on its right, at 220.
    // With 5 of 10 it is filled from the bottom: white at 290, black at 260.
    EXPECT_TRUE(looks(pixel(220, 290), WHITE));
    EXPECT_TRUE(looks(pixel(220, 260), BLACK));

    // Zero work and a stock of 0 out of 0 take both gauges away, and leave no empty child behind.
    envoyer(p->messageJaugeTravail, {0, 0});
    envoyer(p->messageCibleQuantiteJoueur, {1, 0, 0});
    EXPECT_EQ(persos().jauges().child_count(), 0);
}

TEST_F(PersosTest, ABubbleLastsAQuarterSecondForEachLetterOfItsLatestText)
{
    ecrire(p->actualiserBulle, {0, "A long sentence"});
    advance(1'000);
    // Four letters make 1,000 ms, so the bubble shows at 990 and is gone at 1,010. The accented
    // letters take two bytes each in UTF-8: counted in bytes, the text would last 6 * 250 = 1,500
    // ms. The time starts afresh with this text, whatever the longer one had left.
    ecrire(p->actualiserBulle, {0, "Été!"});
    advance(990);
    EXPECT_TRUE(affiche_texte("Été!"));
    advance(20);
    EXPECT_FALSE(affiche_texte("Été!"));
}

TEST_F(PersosTest, BubblesStandClearOfOneAnotherAndOfTheInterfaceAlongTheEdges)
{
    // What the letters of the texts on show that end so cover on the screen.
    const auto lettres = [&](std::string_view texte) {
        std::vector<Rect> zones;
        for (const TextField* champ : find_all<TextField>()) {
            if (champ->text().ends_with(texte) && champ->stage() && champ->visible())
                zones.push_back(champ->transform_to(stage).apply(champ->text_bounds()));
        }
        return zones;
    };
    const std::string pierre = "I can't carry any more stone.";
    const std::string bois = "Enough wood for now.";

    // Three townsfolk side by side, two of whom say the same.
    for (const int id : {1, 2, 3})
        creer({.id = id, .race = "guard", .x = 390 + 10 * id, .y = 300});
    ecrire(p->actualiserBulle, {1, pierre});
    ecrire(p->actualiserBulle, {2, bois});
    ecrire(p->actualiserBulle, {3, pierre});
    step();
    ASSERT_EQ(lettres(pierre).size(), 1) << "said once";
    ASSERT_EQ(lettres(bois).size(), 1);
    EXPECT_NEAR(lettres(pierre)[0].bottom(), 300 - 48 - 8, 0.5) << "the first keeps its place over its speaker";
    EXPECT_LE(lettres(bois)[0].bottom(), lettres(pierre)[0].y) << "the next stands above it";

    // A speaker high on the screen, under the goal line: its words come below the line.
    iu().afficher_evenements(Json::parse(R"({"goal": ["Gather wood"]})"));
    creer({.id = 4, .race = "guard", .x = 640, .y = 90});
    ecrire(p->actualiserBulle, {4, "Enough stone for now."});
    step();
    const std::vector<Rect> but = lettres("Gather wood");
    const std::vector<Rect> paroles = lettres("Enough stone for now.");
    ASSERT_EQ(but.size(), 1);
    ASSERT_EQ(paroles.size(), 1);
    EXPECT_GE(paroles[0].y, but[0].bottom());
    EXPECT_LT(lettres("Enough stone for now.")[0].y, but[0].bottom() + 48) << "still by its speaker";

    // One in the bottom right corner, under the column of round buttons: its words move in from the side.
    creer({.id = 5, .race = "guard", .x = 1260, .y = 700});
    ecrire(p->actualiserBulle, {5, "Enough wool for now."});
    step();
    const std::vector<Rect> laine = lettres("Enough wool for now.");
    ASSERT_EQ(laine.size(), 1);
    int boutons = 0;
    for (const auto& bouton : iu().chargee().boutonsRonds->children()) {
        if (!bouton->visible())
            continue;
        const Rect zone = bouton->bounds_in(stage);
        // Counts the buttons that reach into the speaker's corner. Without one there, the check on
        // overlaps would pass for nothing.
        boutons += zone.right() > 1270 && zone.bottom() > 600 ? 1 : 0;
        EXPECT_FALSE(zone.intersects(laine[0])) << zone.x << ", " << zone.y;
    }
    EXPECT_GT(boutons, 0) << "a button stands where the speaker does";
}

TEST_F(PersosTest, AnEffectPlaysOnceAtTwiceItsSizeAndIsThenReused)
{
    // Queued without a drain, so this spark and the next start together.
    p->effets.ecrire({.x = 600, .y = 300, .effet = "spark"});
    ecrire(p->effets, {.x = 400, .y = 300, .effet = "spark", .volume = 0.5, .score = -15});
    const std::vector<EffetAnimation*> effets = find_all<EffetAnimation>();
    ASSERT_EQ(effets.size(), 2);
    // The effect is centred on its point: 400 - 16 and 300 - 16 give the corner, for a size of 32.
    EXPECT_EQ(effets[1]->bounds(), (Rect{384, 284, 32, 32}));
    EXPECT_TRUE(affiche_texte("15"));
    ASSERT_EQ(mixer.sounds.size(), 1);
    EXPECT_NEAR(mixer.sounds[0].volume, 0.1 * services().audio.volumeBruitages, 1e-6);

    advance(530);
    EXPECT_TRUE(looks(pixel(600, 300), C::etape(6)));
    advance(1'500);
    EXPECT_TRUE(find_all<EffetAnimation>().empty());
    EXPECT_FALSE(affiche_texte("15"));

    // The two duds and the unknown name leave nothing on the stage, and the spark takes up the
    // first object again. Its echelleX of 2 widens it to 64, so its left edge is 200 - 32 = 168,
    // while its height stays 32.
    for (const char* effet : {"dud", "dud", "unknown", "spark"})
        ecrire(p->effets, {.x = 200, .y = 100, .effet = effet, .echelleX = 2});
    EXPECT_THAT(find_all<EffetAnimation>(), testing::ElementsAre(effets[0]));
    EXPECT_EQ(effets[0]->bounds(), (Rect{168, 84, 64, 32}));

    // A blow of a kind that shows nothing still shows its damage.
    ecrire(p->effets, {.x = 400, .y = 300, .score = -7});
    EXPECT_TRUE(affiche_texte("7"));
}

/// Damage numbers over the hero, as a fight sends them: each lands at a point of the body.
class NombresTest : public PersosTest {
protected:
    void frapper(Vec2 impact, int degats)
    {
        // Damage travels as a negative score, and the number shown is without the sign.
        ecrire(p->effets, {.x = to_int(impact.x), .y = to_int(impact.y), .score = -degats});
    }

    /// Names a number that runs into another, or that covers the hero's head.
    std::string chevauchement()
    {
        const std::vector<EffetTexte*> nombres = find_all<EffetTexte>();
        for (const EffetTexte* nombre : nombres) {
            // The y axis points down, so a bottom greater than the top of the head means the
            // number covers it. An empty result means that nothing overlaps.
            if (nombre->chiffres().bottom() > tete)
                return nombre->text() + " covers the head";
            for (const EffetTexte* autre : nombres) {
                if (autre != nombre && autre->chiffres().intersects(nombre->chiffres()))
                    return nombre->text() + " runs into " + autre->text();
            }
        }
        return {};
    }

    void SetUp() override
    {
        // The game must be running first, since the top of the head is read from the hero's
        // bounds.
        PersosTest::SetUp();
        tete = persos().joueur()->bounds().y;
    }

    double tete = 0;
};

TEST_F(NombresTest, NumbersThatRiseTogetherStandApartAboveTheHead)
{
    // Where blows land: on the face, the chest and the belt.
    for (const auto& [impact, degats] :
         {std::pair{JOUEUR + Vec2{-4, -36}, 17}, {JOUEUR + Vec2{3, -20}, 22}, {JOUEUR + Vec2{0, -30}, 19}})
        p->effets.ecrire({.x = to_int(impact.x), .y = to_int(impact.y), .score = -degats});
    vidanger();
    ASSERT_EQ(find_all<EffetTexte>().size(), 3);
    EXPECT_EQ(chevauchement(), "");

    // Half-way up, the three leave room below them for the next.
    advance(1'000);
    frapper(JOUEUR + Vec2{0, -24}, 5);
    ASSERT_EQ(find_all<EffetTexte>().size(), 4);
    EXPECT_EQ(chevauchement(), "");
}

TEST_F(NombresTest, ALongFightKeepsItsNumbersApartAndAboutTheHead)
{
    // Four blows a second for ten seconds, more than one column carries off.
    double plusHaut = tete;
    for (int coup = 0; coup < 40; ++coup) {
        // Spreads the blows over the body, from -6 to 6 across and from 12 to 36 above the feet.
        // The damage runs from 10 to 49 without repeating, so a failure names one blow.
        frapper(JOUEUR + Vec2{coup % 5 * 3.0 - 6, -12.0 - coup % 4 * 8}, 10 + coup);
        ASSERT_EQ(chevauchement(), "") << "blow " << coup;
        for (const EffetTexte* nombre : find_all<EffetTexte>())
            plusHaut = std::min(plusHaut, nombre->chiffres().y);
        advance(250);
    }
    // The highest a number climbs is its own rise of 48 above three rows.
    EXPECT_GT(plusHaut, tete - 48 - 3 * 28);
}

TEST_F(PersosTest, TheHerosMarkFollowsItsTargetAndASoldiersLastsASecond)
{
    envoyer(p->messageCibleJoueur, {MessageJoueurCible::ACTION_DEPLACEMENT, 400, 300});
    EXPECT_EQ(persos().cible().bounds(), (Rect{384, 284, 32, 32}));
    envoyer(p->messageCibleJoueur, {});
    // Clearing the hero's mark takes its texture but keeps the object, which is why one Cible is
    // still counted at the end.
    EXPECT_FALSE(persos().cible().texture());

    persos().ajouter_cible_temporaire({400, 300}, true);
    // The soldier's mark is still there at 950 ms and gone at 1,050.
    advance(950);
    EXPECT_EQ(find_all<Cible>().size(), 2);
    advance(100);
    EXPECT_EQ(find_all<Cible>().size(), 1);
}

} // namespace
} // namespace tarvel::jeuVue
