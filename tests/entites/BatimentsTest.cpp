/*
 * Follows buildings from the placed site to the ruin: paying and building, repair, living in a
 * house, demolition, shrines that revive, and entities that turn into another after a delay. Sites
 * come either from chantier_de, which bypasses the builder's purse, or from creer_perso, which
 * charges the character. Work then goes on as scene.avancer moves time in milliseconds, or at once
 * through direct calls to construire. Life, stock and stamina are read back together, since a unit
 * brought to a site changes all three.
 */
#include "Scene.h"

#include "tarvel/jeuModele/perso/Atelier.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Mur.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"

namespace tarvel::jeuModele {
namespace {

// The result is dereferenced unchecked, so the id has to name something that is built as
// Fondations; "tree", for one, grows through an Intermediaire instead.
Fondations& chantier_de(Scene& scene, std::string_view id, Vec2 place = {500, 500})
{
    Perso& chantier = scene.persos.creations().creer_perso_temporaire(
        {.etape = *scene.fiche("site"), .creation = *scene.fiche(id), .temps = 1, .position = place});
    scene.garder(chantier);
    return *chantier.comme<Fondations>();
}

TEST(Fondations, GrowsByWholePointsThroughItsStagesAndHandsItsLifeOver)
{
    Scene scene(
        R"({"site": {"steps": 4}, "hut": {"build": {"costRessource": {"berry": 10, "plank": 10, "wood": 10}}}})");
    Fondations& chantier = chantier_de(scene, "hut");
    // Placing counts one unit of each of the three resources as paid, so 27 of 30 remain. A unit
    // is worth 100 / 30 points, cut to 3, which gives 3 * 3 = 9.
    EXPECT_EQ(std::tuple(chantier.vie->score(), chantier.vie->scoreMax(), chantier.constructionRestante()),
              std::tuple(9, 100, 27));
    // Wood comes first although the record names it last.
    EXPECT_EQ(chantier.coutRessource[0].nom, "wood");

    std::vector<int> seuils;
    chantier.on(PersosEvent::ACTUALISER_ETAPE, scene, [&] { seuils.push_back(chantier.tempsConstruction); });
    chantier.editer_vie(-4);
    for (int n = 0; n < 27; ++n) {
        chantier.construire(1);
    }
    // Four steps split the 30 units at 7.5, 15 and 22.5, rounded up to 8, 15 and 23. The count
    // starts from the 3 units paid at placing.
    EXPECT_THAT(seuils, ElementsAre(8, 15, 23));
    EXPECT_TRUE(chantier.detruit());
    ASSERT_THAT(scene.tous<Maison>(), SizeIs(1));
    // The house takes over the site's life, damage and rounding included: 9 - 4 + 27 * 3 = 86, not
    // 100.
    EXPECT_EQ(scene.tous<Maison>()[0]->vie->score(), 86);
}

TEST(Fondations, ABuildingThatCostsMoreThanItsLifeIsNotBornDead)
{
    Scene scene(R"({"hut": {"health": 10, "build": {"costRessource": {"wood": 40}}}})");
    Fondations& chantier = chantier_de(scene, "hut");
    // One unit of 40 is worth 10 / 40 of a point, which would be cut to 0, so the site starts at
    // 1. The fraction is cut per call, not per unit: 19 units add 4.75, cut to 4, and the last 20
    // add 5 to the 3 left after the damage.
    EXPECT_EQ(chantier.vie->score(), 1);
    chantier.construire(19);
    EXPECT_EQ(chantier.vie->score(), 5);
    chantier.editer_vie(-2);
    chantier.construire(20);
    ASSERT_THAT(scene.tous<Maison>(), SizeIs(1));
    EXPECT_EQ(scene.tous<Maison>()[0]->vie->score(), 8);
}

TEST(Construction, PlacingTakesOneUnitAndTheRestIsBroughtToTheSite)
{
    Scene scene(R"({"hut": {"bonus": {"defense": 5},
                            "build": {"costRessource": {"plank": 1}, "costPrimaryCharacteristic": {"stamina": 2}}}})");
    Artisan& a = scene.habitante();
    a.creer_perso(*scene.fiche("hut"));
    EXPECT_EQ(a.maison(), nullptr);

    stock(a, "wood").definir_quantite(2);
    stock(a, "plank").definir_quantite(1);
    a.creer_perso(*scene.fiche("hut"));
    // Placing takes one unit of each resource but the stamina cost of 2 just once.
    EXPECT_EQ(std::tuple(stock(a, "wood").quantite(), stock(a, "plank").quantite(), endurance(a).score()),
              std::tuple(1, 0, 98));
    scene.avancer(10000);
    a.rentrer_maison();
    scene.avancer(10000);
    EXPECT_THAT(scene.paroles(), ElementsAre("wood out", "wood zero"));
    EXPECT_EQ(a.defense, 100);

    // The hut takes four wood in all: one at placing, one before the stock ran out and two now,
    // which leaves 3 of these 5. The three units carried cost 2 stamina each, so 98 falls to 92.
    // The defense bonus comes with the finished house, not with the site.
    stock(a, "wood").definir_quantite(5);
    a.rentrer_maison();
    scene.avancer(10000);
    EXPECT_TRUE(a.maison()->est<Maison>() && a.enAttente());
    EXPECT_EQ(std::tuple(stock(a, "wood").quantite(), endurance(a).score(), a.defense), std::tuple(3, 92, 105));
}

TEST(Construction, OnlyTheHeroSaysWhyItCannotPlaceSomething)
{
    Scene scene(
        R"({"tree": {"build": {"costRessource": {"wood": 10}}}, "bush": {"build": {"costRessource": {"missing": 1}}}})");
    for (Artisan* a : {&scene.habitante(), static_cast<Artisan*>(&scene.heros())}) {
        EXPECT_FALSE(a->peut_payer_creation(*scene.fiche("hut")));
        // A cost in an unknown resource is refused without a word, even for the hero, so the hero
        // speaks just twice: with no wood for the hut, then with 9 of the 10 for the tree.
        EXPECT_FALSE(a->peut_payer_creation(*scene.fiche("bush")));
        stock(*a, "wood").definir_quantite(9);
        EXPECT_FALSE(a->peut_payer_creation(*scene.fiche("tree")));
        EXPECT_TRUE(a->peut_payer_creation(*scene.fiche("hut")));
    }
    EXPECT_THAT(scene.paroles(), ElementsAre("wood zero", "wood lack"));
}

TEST(Construction, AWallsBuilderGoesOnToTheNextPieceEvenOneThatOwesNothing)
{
    Scene scene(R"({"wall": {"build": {"costRessource": {"wood": 1}}}})");
    Artisan& a = scene.habitante();
    // A wall costs one wood, counted as paid at placing, so these sites have nothing left to
    // receive and still need a builder to finish them. From 500 the builder goes on to the piece
    // 127 away, but not to the one 273 further, and then waits.
    chantier_de(scene, "wall", {627, 500});
    chantier_de(scene, "wall", {900, 500});
    a.aller_travailler(chantier_de(scene, "wall"));
    scene.avancer(20000);
    EXPECT_THAT(scene.tous<Mur>(), SizeIs(2));
    EXPECT_TRUE(a.enAttente());
}

TEST(Reparation, ComesBeforeProductionAndPaysForNoMoreThanIsNeeded)
{
    Scene scene(
        R"({"sawmill": {"repair": {"health": 10, "time": 1, "bonusSkill": "work", "costRessource": {"wood": 2}}}})");
    Artisan& a = scene.habitante();
    a.competences.trouver("work")->definir_score(500);
    auto& scierie = scene.poser<Atelier>("sawmill", 500, 500, 0);
    scierie.editer_vie(-45);
    stock(a, "wood").definir_quantite(5);
    // Asked to produce, the worker mends first. A lot of 10 points costs 2 wood, so 5 wood pays
    // for two lots: 55 rises to 75 and 1 wood is left, too little for a third.
    a.creer_objet(scierie, 0);
    scene.avancer(5000);
    EXPECT_EQ(std::pair(scierie.vie->score(), stock(a, "wood").quantite()), std::pair(75, 1));
    EXPECT_THAT(scene.paroles(), ElementsAre("wood lack"));

    stock(a, "wood").definir_quantite(10);
    a.aller_reparer(scierie);
    scene.avancer(1080);
    // The 25 points still needed take three lots, the last one partly used, hence 6 wood of 10.
    // They fit in about one second because the skill of 500 outpaces one lot a second.
    EXPECT_EQ(std::pair(scierie.vie->score(), stock(a, "wood").quantite()), std::pair(100, 4));
    EXPECT_TRUE(a.enAttente());

    // This wall has no repair record, so the order ends with the worker idle and the wall still
    // damaged.
    auto& mur = scene.poser<Mur>("wall", 500, 500, 0);
    mur.editer_vie(-5);
    a.aller_reparer(mur);
    scene.avancer(1000);
    EXPECT_TRUE(a.enAttente() && mur.blesse() && !mur.reparable());
}

TEST(Maison, IsMendedThenRestedInAndItsDemolitionPutsItsOwnerOut)
{
    Scene scene(R"({"hut": {"repair": {"health": 50, "time": 1}, "build": {"costRessource": {"wood": 10}}},
                    "stamina": {"timeRegeneration": 1}})");
    Artisan& a = scene.habitante();
    auto& maison = scene.poser<Maison>("hut", 600, 500, 0);
    attribuer_maison(a, maison);
    maison.editer_vie(-10);
    a.rentrer_maison();
    scene.avancer(5000);
    EXPECT_TRUE(a.dansMaison() && !a.visible && !maison.blesse());
    endurance(a).definir_score(0);
    scene.avancer(2000);
    // Rest indoors restores 5 stamina a second; once the owner is put out, the same two seconds
    // give 2 in all, from 10 to 12.
    EXPECT_EQ(endurance(a).score(), 10);

    a.demolir_maison();
    scene.avancer(2000);
    EXPECT_EQ(endurance(a).score(), 12);
    EXPECT_TRUE(a.visible && !a.possedeMaison() && maison.detruit());
    // A fifth of the 10 wood in the cost makes two piles of 1.
    EXPECT_THAT(scene.tous<Tresor>(), SizeIs(2));
}

TEST(Batiment, RuinsDropAFifthOfWhatWasPaidInAboutTwentyPiles)
{
    struct Cas {
        int cout;
        unsigned nbTas;
        int taille;
    };
    // The fifth is cut to a whole number, then divided by 20 for the pile size, and that size sets
    // how many piles there are. For 295: 59 / 20 gives 2 and 59 / 2 gives 29 piles, the odd unit
    // being lost. For 4 the fifth is 0.8, so nothing drops.
    for (const Cas& c : {Cas{4, 0, 0}, Cas{100, 20, 1}, Cas{295, 29, 2}, Cas{300, 20, 3}}) {
        Scene scene(Json{{"hut", {{"build", {{"costRessource", {{"wood", c.cout}}}}}}}}.dump());
        scene.poser("hut", 500, 500).subir(100, scene.heros());
        ASSERT_THAT(scene.tous<Tresor>(), SizeIs(c.nbTas));
        for (const Tresor* tas : scene.tous<Tresor>()) {
            EXPECT_EQ(tas->quantite, c.taille);
            EXPECT_NEAR(tas->x(), 500, 12);
        }
    }
    Scene scene(R"({"hut": {"build": {"costRessource": {"wood": 100}}}})");
    Fondations& chantier = chantier_de(scene, "hut");
    // With the unit counted at placing, 50 of the 100 wood are in. The ruin drops a fifth of those
    // 50, not of the full cost, and the site's 50 points of life fall to a single blow.
    chantier.construire(49);
    chantier.subir(50, scene.heros());
    EXPECT_THAT(scene.tous<Tresor>(), SizeIs(10));
}

TEST(BatimentResurrection, GivesBackAShareOfLifeAndFallsWithItsLastUse)
{
    Scene scene(R"({"woman": {"health": 41}, "shrine": {"resurrect": 2, "healthResurrection": 0.5}})");
    auto& autel = scene.poser<BatimentResurrection>("shrine", 500, 500, 0);
    Artisan& a = scene.habitante();
    for (int n = 0; n < 2; ++n) {
        EXPECT_TRUE(autel.vivant());
        a.editer_vie(-500);
        a.aller_travailler(autel);
        scene.avancer(1079);
        EXPECT_TRUE(a.fantome);
        scene.avancer(1);
        // Half of 41 is 20.5, cut to 20. The same ghost comes back for the second use, which is
        // the shrine's last.
        EXPECT_EQ(a.vie->score(), 20);
    }
    EXPECT_TRUE(autel.detruit() && a.enAttente());
}

TEST(Intermediaire, KeepsItsWholeSecondsAcrossAPauseAndAlwaysEnds)
{
    Scene scene;
    // The return type has to be written out: a plain auto would drop the reference and try to copy
    // the entity.
    const auto planter = [&](double temps) -> Perso& {
        return scene.persos.creations().creer_perso_temporaire(
            {.etape = *scene.fiche("site"), .creation = *scene.fiche("tree"), .temps = temps, .position = {500, 500}});
    };
    planter(0.2);
    Perso& pousse = planter(3);
    scene.avancer(2500);
    pousse.pause();
    // Half a second is left, but a pause rounds it up to a whole one, so the growth ends 1000 ms
    // after the resumption, not 500. The tree counted just before that came from the 0.2 second
    // plant, which ends although it lasts less than one whole second.
    EXPECT_EQ(pousse.comme<Intermediaire>()->secondes_restantes(), 1);
    pousse.reprendre();
    scene.avancer(999);
    EXPECT_EQ(scene.persos.nombre_persos("tree"), 1);
    scene.avancer(1);
    EXPECT_EQ(scene.persos.nombre_persos("tree"), 2);
    EXPECT_THAT(scene.tous<Intermediaire>(), IsEmpty());
}

} // namespace
} // namespace tarvel::jeuModele
