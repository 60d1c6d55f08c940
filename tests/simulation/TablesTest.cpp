/*
 * Checks the lookup structures that the simulation is built on, each in a test of its own: records
 * filed by kind, a weighted draw, the terrain's answers for points and footprints, and a table
 * that may change while it is walked. The first and third build a `Partie` and read from its
 * world; the other two need no game.
 */
#include "support/simulation/Partie.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/TablePersos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/TirageAlea.h"

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using essais::Partie;
using testing::ElementsAre;

std::vector<std::string> ids(const Donnees::Fiches& fiches)
{
    std::vector<std::string> ids;
    std::ranges::transform(fiches, std::back_inserter(ids), &Fiche::id);
    return ids;
}

TEST(Donnees, FilesRecordsByKindAndSortsThoseThatAreNumbered)
{
    Partie partie;
    // The number outranks the name: `age0` moves behind `age1` and `age2`.
    partie.fiches["age0"]["no"] = 3;
    partie.fiches["ruin"] = {{"type", "house"}};
    // A second barracks with the same content must not list the guard twice.
    partie.fiches["camp"] = partie.fiches["barracks"];
    partie.construire();

    const Donnees& donnees = partie.monde().donnees();
    EXPECT_THAT(ids(donnees.epoques), ElementsAre("age1", "age2", "age0"));
    EXPECT_THAT(ids(donnees.ressourcesTerrain), ElementsAre("deer", "cow", "horse", "tree", "rock", "carcass"));
    EXPECT_THAT(donnees.maisons, ElementsAre("hut"));
    EXPECT_THAT(donnees.toursDefense, ElementsAre("tower", "turret", "golem"));
    EXPECT_THAT(donnees.soldats, ElementsAre("guard"));
    EXPECT_NE(donnees.trouver("ruin"), nullptr);
    EXPECT_EQ(donnees.trouver("nothing"), nullptr);
}

TEST(TirageAlea, DrawsByRateAmongTheRecordsWhoseEpochHasCome)
{
    std::array<Fiche, 4> fiches;
    fiches[0].rate = 3;
    fiches[2].rate = 1;
    fiches[3].rate = 4;
    fiches[3].age = 3;
    // At epoch 2 the shares are 3 and 1 of 4, so the first record ends just before 0.75 and the
    // third starts there. At epoch 3 the total is 8, and 0.5 falls on 4, where the fourth begins.
    // The second has no rate, and drawn from alone gives null.
    const std::vector<const Fiche*> liste{&fiches[0], &fiches[1], &fiches[2], &fiches[3]};

    EXPECT_EQ(TirageAlea(liste, 2).tirage(0.74), liste[0]);
    EXPECT_EQ(TirageAlea(liste, 2).tirage(0.75), liste[2]);
    EXPECT_EQ(TirageAlea(liste, 2).tirage(0.999), liste[2]);
    EXPECT_EQ(TirageAlea(liste, 3).tirage(0.5), liste[3]);
    EXPECT_EQ(TirageAlea(std::span(liste).subspan(1, 1)).tirage(0.5), nullptr);
}

TEST(Terrain, AnswersForPointsAndFootprints)
{
    Partie partie;
    partie.terrain = essais::prairie(8);
    partie.terrain.cases[7 * 8 + 2] = 1; // Water over x 64 to 95, y 224 to 255.
    partie.construire();
    const Terrain& terrain = partie.monde().terrain();

    EXPECT_EQ(terrain.case_vitesse(70, 255), 0.5);
    EXPECT_EQ(terrain.case_DecalageY(70, 255), 8);
    EXPECT_EQ(terrain.case_vitesse(70, 256), 1);
    EXPECT_TRUE(terrain.case_constructible(1, 1));
    EXPECT_FALSE(terrain.case_constructible(0, 1));

    // The map is 256 wide and high. The edge cases fit a footprint centred on x with its bottom at
    // y: 16 - 16 = 0 is accepted and 15 - 16 = -1 refused, as 239 + 16 = 255 is accepted and 240 +
    // 16 = 256 refused.
    const struct {
        int x, y, largeur, hauteur;
        bool attendu;
    } cas[] = {{100, 230, 48, 32, true},  {100, 230, 64, 32, false}, {40, 230, 64, 32, false}, {70, 223, 64, 64, true},
               {16, 32, 32, 32, true},    {15, 32, 32, 32, false},   {16, 31, 32, 32, false},  {239, 255, 32, 32, true},
               {240, 100, 32, 32, false}, {200, 256, 32, 32, false}};
    for (const auto& [x, y, largeur, hauteur, attendu] : cas) {
        EXPECT_EQ(terrain.emplacement_constructible(x, y, largeur, hauteur), attendu) << x << ", " << y;
    }
}

TEST(TablePersos, AWalkKeepsItsPlaceWhileEntriesComeAndGo)
{
    std::array<int, 10> valeurs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    TablePersos<int> table;
    // Added out of order on purpose: the walk must still go by rising id.
    for (const int id : {8, 0, 1, 2, 3, 4, 5, 7}) {
        table.ajouter(id, valeurs[id]);
    }

    std::vector<int> vus;
    for (const int id : table) {
        vus.push_back(id);
        if (id == 2) {
            for (const int parti : {0, 1, 2, 3, 5}) { // Enough of them to have the holes swept.
                table.retirer(parti);
            }
            table.ajouter(6, valeurs[6]);
            table.ajouter(9, valeurs[9]);
        }
    }
    // Of the two added during the walk, 6 lies ahead of the current id and is visited, while 9,
    // beyond the last id at the start, is not. It is in the table all the same: 8 - 5 + 2 = 5
    // entries.
    EXPECT_THAT(vus, ElementsAre(0, 1, 2, 4, 6, 7, 8));
    EXPECT_EQ(table.size(), 5U);
    EXPECT_FALSE(table.contient(5));
}

} // namespace
} // namespace tarvel::jeuModele
