/*
 * Checks the work of townspeople, from the order and the walk through the timed cycle to what is
 * paid, gained or refused, and then what they eat, recycle, lose and pick up. Most tests override
 * a record with a small "produce" or "upgrade" entry, set the skill and the stocks, give an order
 * and advance the clock. Refusals are read from the lines spoken, and reading them empties the
 * list, so each check sees just what was said since the one before.
 */
#include "Scene.h"

#include "tarvel/jeuModele/perso/Atelier.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"

namespace tarvel::jeuModele {
namespace {

// The score counts in hundredths: 150 works at one and a half times the pace, and 300 allows up to
// three times the yield.
void definir_talent(Artisan& artisan, int score)
{
    artisan.competences.trouver("work")->definir_score(score);
}

TEST(Production, WalksUpThenWorksAtThePaceOfItsSkillUntilItsStockIsFull)
{
    Scene scene(R"({"tree": {"produce": [{"time": 3, "bonusTimeSkill": "work", "repeat": true,
                                          "gainRessource": {"wood": 4, "missing": 1}}]}})");
    Artisan& a = scene.habitante();
    definir_talent(a, 150);
    a.aller_travailler(scene.poser<Perso>("tree", 548, 500));
    // Three steps of 80 ms bring her to 516, which is 32 short of the tree. The cycle then lasts 3
    // s / 1.5 = 2000 ms, so nothing is gained one millisecond earlier.
    scene.avancer(3 * 80 + 1999);
    EXPECT_EQ(std::pair(a.x(), stock(a, "wood").quantite()), std::pair(516.0, 0));
    scene.avancer(1);
    EXPECT_EQ(stock(a, "wood").quantite(), 4);
    // Two more cycles would make 12; the stock stops at 10, and that ends the repeat.
    scene.avancer(4000);
    EXPECT_EQ(stock(a, "wood").quantite(), 10);
    EXPECT_TRUE(a.enAttente());

    // The work target outlasts the work, so it can be given again. With the stock still full, this
    // order yields no more than a second "wood full".
    a.aller_travailler(*a.cibleTravail);
    scene.avancer(3000);
    EXPECT_THAT(scene.paroles(), ElementsAre("wood full", "wood full"));
}

TEST(Production, TheMultiplierIsCappedByWhatCanBePaidAndEachRefusalHasItsWord)
{
    Scene scene(R"({"sawmill": {"produce": [{"time": 1, "bonusSkill": "work", "costRessource": {"wood": 2},
        "costPrimaryCharacteristic": {"stamina": 10}, "gainRessource": {"plank": 1}}]}})");
    struct Cas {
        int bois, endurance, planches;
        std::vector<std::string> paroles;
    };
    // The skill allows three. Five wood pay for 5 / 2 = 2, and 19 stamina for 19 / 10 = 1. When
    // not even one can be paid, nothing is taken; "zero" answers an empty stock and "lack" one
    // that is too small.
    const Cas cas[] = {{5, 100, 2, {}},
                       {10, 100, 3, {}},
                       {10, 19, 1, {}},
                       {1, 100, 0, {"wood lack"}},
                       {0, 100, 0, {"wood zero"}},
                       {10, 9, 0, {"stamina lack"}}};
    auto& scierie = scene.poser("sawmill", 500, 500, 0);
    for (const Cas& c : cas) {
        Artisan& a = scene.habitante();
        definir_talent(a, 300);
        stock(a, "wood").definir_quantite(c.bois);
        endurance(a).definir_score(c.endurance);
        a.aller_travailler(scierie);
        scene.avancer(5000);
        EXPECT_EQ(stock(a, "plank").quantite(), c.planches);
        EXPECT_EQ(stock(a, "wood").quantite(), c.bois - 2 * c.planches);
        EXPECT_EQ(endurance(a).score(), c.endurance - 10 * c.planches);
        EXPECT_EQ(scene.paroles(), c.paroles);
    }
}

TEST(Production, AUsedUpOrVanishedSourceIsReplacedByTheNextOneCloseBy)
{
    Scene scene(
        R"({"tree": {"quantity": 3, "produce": [{"time": 1, "bonusSkill": "work", "repeat": true, "quantity": -1,
                                                         "gainRessource": {"coin": 1}}]}})");
    Artisan& a = scene.habitante();
    definir_talent(a, 500);
    // The first tree dies at 500 ms, before its cycle of 1000 ms, and yields nothing. The one at
    // 510 holds 3, which caps the skill's five. The one at 675 yields 3 * 2.5 = 7.5, cut to 7. The
    // last tree is too far from there to be taken up.
    auto& abattu = scene.poser<RessourceTerrain>("tree", 500, 500);
    scene.poser<RessourceTerrain>("tree", 510, 500);
    scene.poser<RessourceTerrain>("tree", 675, 500).ajouter_bonus(2.5);
    auto& lointain = scene.poser<RessourceTerrain>("tree", 900, 500);
    a.aller_travailler(abattu);
    scene.avancer(500);
    abattu.mourir();
    scene.avancer(20000);
    EXPECT_EQ(stock(a, "coin").quantite(), 3 + 7);
    EXPECT_THAT(scene.tous<RessourceTerrain>(), ElementsAre(&lointain));
    EXPECT_TRUE(a.enAttente());
}

TEST(Production, AnAnimalStandsStillWhileItIsWorked)
{
    Scene scene(
        R"({"deer": {"quantity": 9, "produce": [{"time": 5, "quantity": -1, "gainRessource": {"berry": 1}}]}})");
    auto& biche = scene.poser<RessourceMobile>("deer", {.position = {700, 500}, .anim = "pop"});
    Artisan& a = scene.habitante();
    a.aller_travailler(biche);
    // By now she has reached the deer and it is held in place. The entry has no repeat, so one
    // cycle takes a single unit and then lets the animal move again.
    scene.avancer(2900);
    const Vec2 place = biche.position();
    ASSERT_TRUE(scene.boucle.run_until([&] { return biche.quantite() == 8; }, 5000));
    EXPECT_EQ(biche.position(), place);
    scene.avancer(6000);
    EXPECT_NE(biche.position(), place);
}

TEST(Production, AChoiceThatNamesNoEntryDoesNothing)
{
    Scene scene;
    Artisan& a = scene.habitante();
    stock(a, "wood").definir_quantite(10);
    stock(a, "plank").definir_quantite(1);
    auto& forge = scene.poser("forge", 500, 500, 0);
    // Indexes outside the list, a building that offers nothing and an empty inventory all leave
    // her without a work target.
    a.creer_objet(forge, 8);
    a.creer_objet(forge, -1);
    a.creer_objet(scene.poser("wall", 900, 900, 0), 0);
    a.ameliorer_objet(0, 0);
    EXPECT_EQ(a.cibleTravail, nullptr);

    a.iaConstruireObjet = scene.fiche("axe");
    a.creer_objet(forge, 7);
    scene.avancer(2000);
    EXPECT_THAT(inventaire(a), ElementsAre("axe"));
    EXPECT_EQ(a.iaConstruireObjet, nullptr);

    Scene autre(
        R"({"tree": {"produce": [{"time": 1, "gainItem": {"club": 1}}, {"time": 1, "gainItem": {"club": 1}}]}})");
    Artisan& b = autre.habitante();
    auto& arbre = autre.poser<Perso>("tree", 500, 500);
    // The choice of 7 is made for the forge, but the next order sends her to a tree that has just
    // entries 0 and 1. She must end up waiting, with no item made.
    b.creer_objet(autre.poser("forge", 900, 900, 0), 7);
    b.aller_travailler(arbre);
    autre.avancer(2000);
    EXPECT_TRUE(b.enAttente());
    b.aller_reparer(arbre);
    autre.avancer(2000);
    EXPECT_TRUE(b.enAttente() && b.objets.empty());
}

TEST(Production, RecruitsAreNotMultipliedAndAnEmptyCycleBringsNone)
{
    Scene scene(R"({"barracks": {"produce": [{"time": 1, "bonusSkill": "work", "costRessource": {"wood": 2},
                                              "createCharacter": {"guard": 1}}]}})");
    Artisan& a = scene.habitante();
    auto& caserne = scene.poser("barracks", 500, 500, 0);
    stock(a, "wood").definir_quantite(10);
    // A skill of 0 makes an empty cycle, which costs nothing and brings no one. A skill of 200
    // doubles the price to 4 wood but still brings one guard, so 10 - 4 = 6 wood are left.
    for (const int talent : {0, 200}) {
        definir_talent(a, talent);
        a.creer_objet(caserne, 0);
        scene.avancer(1080);
    }
    EXPECT_THAT(scene.tous<Soldat>(), SizeIs(1));
    EXPECT_EQ(stock(a, "wood").quantite(), 6);
}

TEST(Production, AnUpgradeTakesTheOldItemOnlyWhenItIsPaidFor)
{
    Scene scene(R"({"salve": {"upgrade": [{"workshop": "forge", "time": 1, "bonusSkill": "work", "repeat": true,
                                           "costRessource": {"wood": 2}, "gainItem": {"axe": 1}}]}})");
    Artisan& a = scene.habitante();
    a.ajouter_objet("salve");
    const auto ameliorer = [&](int talent, int boisRestant) {
        stock(a, "wood").definir_quantite(2);
        definir_talent(a, talent);
        a.ameliorer_objet(0, 0);
        // The order is given with enough wood, and the stock is changed while the work is still to
        // be done. This shows that payment is taken during the work and not with the order.
        stock(a, "wood").definir_quantite(boisRestant);
        scene.avancer(5000);
        EXPECT_TRUE(a.enAttente());
        return inventaire(a);
    };
    EXPECT_THAT(ameliorer(100, 2), ElementsAre("salve"));
    scene.poser("forge", 600, 500, 0);
    EXPECT_THAT(ameliorer(100, 1), ElementsAre("salve"));
    EXPECT_THAT(ameliorer(0, 2), ElementsAre("salve"));
    // Despite the repeat, the upgrade runs once, since the salve it needs is gone: 5 - 2 = 3 wood
    // remain.
    EXPECT_THAT(ameliorer(100, 5), ElementsAre("axe"));
    EXPECT_EQ(stock(a, "wood").quantite(), 3);
    EXPECT_THAT(scene.paroles(), ElementsAre("forge zero", "wood lack"));
}

TEST(Artisan, EatsWhatItHoldsAndRecyclesByBatches)
{
    Scene scene(
        R"({"woman": {"scale": 1.5, "scaleX": 2}, "arrows": {"recycle": {"quantity": 2, "gainRessource": {"coin": 5}}}})");
    Artisan& a = scene.habitante();
    EXPECT_EQ(std::tuple(a.largeur, a.hauteur, a.rayon), std::tuple(96, 72, 16));
    endurance(a).definir_score(0);
    stock(a, "berry").definir_quantite(3);
    // A negative amount and an unknown id are ignored, and the request for 50 is cut to the 3
    // berries held.
    a.utiliser_ressource("berry", -4);
    a.utiliser_ressource("missing", 1);
    a.utiliser_ressource("berry", 50);
    scene.avancer(10000);
    EXPECT_EQ(std::pair(endurance(a).score(), stock(a, "berry").quantite()), std::pair(24, 0));

    a.ajouter_objet("arrows", 9);
    a.recycler_objet(0);
    EXPECT_EQ(a.quantite_objet("arrows"), 7);
    // The single order took one batch of 2 for 5 coins. The 7 arrows left make three batches for
    // 15 more, and the odd one goes for nothing.
    a.recycler_objet(0, true);
    EXPECT_EQ(std::pair(stock(a, "coin").quantite(), a.objets.size()), std::pair(20, std::size_t{0}));
}

TEST(Tresor, AVictimLosesAShareWhichACloseTownspersonTakesAndAnyOtherKillerLeaves)
{
    // The two distances sit on either side of the killer's reach: at 33 she receives the arrows,
    // at 34 they fall to the ground.
    for (const double eloignement : {33, 34}) {
        Scene scene;
        Artisan& victime = scene.habitante();
        Artisan& tueuse = scene.poser<Artisan>("woman", 500 + eloignement, 500, 1);
        victime.ajouter_objet("arrows", 25);
        victime.ajouter_objet("club");
        victime.ajouter_objet("salve", 9);
        victime.gagner_objet_temporaire("vest", 10);
        stock(victime, "coin").definir_quantite(35);
        stock(victime, "wood").definir_quantite(9);
        const auto& tas = scene.journal(victime, TresorEvent::CREER);

        // The club is kept and a salve is lost; the arrows survive, then the same draws place them or destroy the rest.
        scene.dicter({0.11, 0.89, 0.24, 0.99, 0.25, 0.5, 0.5});
        victime.subir(100, tueuse);
        EXPECT_THAT(inventaire(victime), ElementsAre("arrows", "club", "salve", "vest"));
        EXPECT_EQ(std::tuple(victime.quantite_objet("arrows"), victime.quantite_objet("salve")), std::tuple(23, 8));
        // The share is a tenth, cut to a whole number: 2 of 25 arrows, 3 of 35 coins, and none of
        // 9 wood.
        EXPECT_EQ(std::tuple(stock(victime, "coin").quantite(), stock(victime, "wood").quantite()), std::tuple(32, 9));
        if (eloignement == 33) {
            EXPECT_EQ(tueuse.quantite_objet("arrows"), 2);
            EXPECT_THAT(tas, IsEmpty());
        } else {
            ASSERT_THAT(tas, SizeIs(1));
            EXPECT_EQ(std::tuple(tas[0].x, tas[0].y, tas[0].quantite), std::tuple(531, 484, 2));
        }
    }
}

TEST(Tresor, IsTakenWithinReachAndWhatDoesNotFitIsLost)
{
    Scene scene;
    Artisan& a = scene.habitante();
    // She walks along y 500, so a treasure 27 off her path is taken and one 28 off is left. The
    // stock holds 10 wood, and the other 15 vanish with the treasure.
    scene.persos.creations().creer_tresor({scene.fiche("wood"), 550, 527, 25});
    scene.persos.creations().creer_tresor({scene.fiche("arrows"), 580, 500, 3});
    Perso& horsDePortee = scene.persos.creations().creer_tresor({scene.fiche("coin"), 548, 528, 3});
    a.aller(600, 500);
    scene.avancer(2000);
    EXPECT_EQ(std::pair(stock(a, "wood").quantite(), a.quantite_objet("arrows")), std::pair(10, 3));
    EXPECT_THAT(scene.tous<Tresor>(), ElementsAre(&horsDePortee));
}

} // namespace
} // namespace tarvel::jeuModele
