/*
 * Checks how a map is read from an image or a saved grid, and how it is painted. Each test builds
 * a tiny map from two plain grounds, paints it and compares pixels with colours worked out by
 * hand. A tile is 32 pixels wide times the quality, so 0.25 gives tiles of 8 pixels, sampled at
 * their centre by `8 * x + 4`, and 1.5 gives tiles of 48. The random source is seeded, and some
 * tests script its draws to fix the outcome.
 */
#include "platform/core/Random.h"
#include "support/Pixels.h"
#include "tarvel/jeuVue/terrain/DessinCarte.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tarvel::jeuVue {
namespace {

using support::looks;
using testing::ElementsAre;

constexpr Rgb EAU = 0x204080;
constexpr Rgb HERBE = 0x408020;
// Neither ground has this colour, and decors are painted without a brightness factor, so a flower
// can be recognised by its exact value.
constexpr Rgb FLEUR = 0xFF00FF;

// Water is ground 0 and grass is ground 1, an order that the tests rely on for cell values and for
// which ground spills over which. `fiches` and `terrains` point to the same records, so a test
// changes a ground through the first and the map sees it through the second.
class CarteTest : public testing::Test {
protected:
    CarteTest()
    {
        for (const auto& [nom, couleur] : {std::pair{"eau", EAU}, {"herbe", HERBE}}) {
            auto& terrain = fiches.emplace_back(std::make_shared<fiches::Fiche>());
            terrain->color = static_cast<int>(couleur);
            terrain->picture.file = nom;
            images[nom] = Bitmap(4, 4, opaque(couleur));
            terrains.push_back(terrain);
        }
    }

    Carte ligne(std::initializer_list<Rgb> couleurs)
    {
        Bitmap image(static_cast<int>(couleurs.size()), 1);
        int x = 0;
        for (const Rgb couleur : couleurs)
            image.set_pixel(x++, 0, opaque(couleur));
        return *Carte::depuis_image(image, terrains, alea);
    }

    DessinCarte dessin(const Carte& carte, double qualite, const Bitmap& masque)
    {
        // Looking up a name that is not in `images` adds an empty bitmap and returns it, which is
        // how a lost picture is played.
        return {carte, terrains, qualite, [this](const std::string& nom) { return images[nom]; }, masque, alea};
    }

    std::vector<std::shared_ptr<fiches::Fiche>> fiches;
    std::vector<fiches::FichePtr> terrains;
    std::map<std::string, Bitmap> images;
    Random alea{1};
};

TEST_F(CarteTest, ColoursOffByOneInOneDirectionAreGroundsAndAllOthersAreSites)
{
    // The draws fix the order of the three sites, found at x = 2, 3 and 5: 0.99 picks the last of
    // them, then 0 picks the first one left, twice.
    alea.script({0.99, 0, 0});
    // The second colour is one less in both green and blue, so it is still grass. The third is one
    // more in red but one less in green; these opposite directions make it a site.
    const Carte carte = ligne({HERBE + 0x010000, HERBE - 0x000101, HERBE + 0x010000 - 0x000100, BLACK, EAU, BLACK});

    // A site takes the ground on its left, or ground 0 beside another site.
    EXPECT_THAT(carte.donnees().cases, ElementsAre(1, 1, 1, 0, 0, 0));
    EXPECT_THAT(carte.emplacementVilles(), ElementsAre(Vec2{5, 0}, Vec2{2, 0}, Vec2{3, 0}));
}

TEST_F(CarteTest, AMapWithoutSitesHasOneAtItsCentreAndFurtherTownsKeepTheirPlace)
{
    // The first town has no position and gets the centre of the 3 x 1 map, (1.5, 0.5). The second
    // has its `x` left at 9 and gains no `y`.
    Json villes = Json::parse(R"([{}, {"x": 9}])");
    ligne({HERBE, HERBE, HERBE}).placer_villes(villes);
    EXPECT_EQ(villes, Json::parse(R"([{"x": 1.5, "y": 0.5}, {"x": 9}])"));
}

TEST_F(CarteTest, ASavedGridComesBackWholeOrIsRefused)
{
    const Result<Carte> carte = Carte::depuis_donnees({2, 1, {1, 0}}, terrains);
    ASSERT_TRUE(carte);
    EXPECT_EQ(carte->couleur(0, 0), HERBE);
    EXPECT_EQ(carte->couleur(1, 0), EAU);
    EXPECT_TRUE(carte->emplacementVilles().empty());

    // The largest land that a world file may hold, which the load-world screen offers.
    constexpr int COTE = messages::GrilleTerrain::COTE_MAX;
    EXPECT_TRUE(Carte::depuis_donnees({COTE, COTE, std::vector<std::int8_t>(COTE * COTE)}, terrains));

    // In order: a cell past the last of the two grounds, a negative cell, two cells where four are
    // needed, an empty grid, and a grid too wide. The last has the right number of valid cells, so
    // its size alone can get it refused.
    const messages::GrilleTerrain mauvaises[] = {
        {2, 1, {1, 2}}, {2, 1, {-1, 0}}, {2, 2, {0, 0}}, {0, 0, {}}, {4000, 1, std::vector<std::int8_t>(4000)}};
    for (const auto& grille : mauvaises)
        EXPECT_FALSE(Carte::depuis_donnees(grille, terrains));
}

// The blue of the mask sets the factor: 0 gives 1.225, 0x80 gives 1 and 0xFF gives about 0.777.
// Grass has a red of 64, so the second tile shows 78 (0x4E) and the third 50 (0x32).
TEST_F(CarteTest, MoreBlueInTheMaskIsDarkerAndASiteLooksLikeItsLeftNeighbour)
{
    const Carte carte = ligne({HERBE, HERBE, HERBE, BLACK});
    Bitmap masque(4, 1, opaque(BLACK));
    masque.set_pixel(0, 0, opaque(0x000080));
    masque.set_pixel(2, 0, opaque(0x0000FF));
    const Bitmap image = dessin(carte, 0.25, masque).dessiner(0, 0, 32, 8);

    EXPECT_TRUE(looks(image.rgb(4, 4), HERBE));
    EXPECT_TRUE(looks(image.rgb(12, 4), 0x4E9D27));
    EXPECT_TRUE(looks(image.rgb(20, 4), 0x326319));
    // The mask is black over the site, which would make it the brighter 1.225. It takes its
    // neighbour's brightness along with its ground.
    EXPECT_EQ(image.rgb(28, 4), image.rgb(20, 4));
}

TEST_F(CarteTest, ASiteBesideASiteTakesTheGroundFoundLastAndABlackGroundIsAGroundLikeAnother)
{
    // A ground whose own colour is black, and a decor on every tile of grass.
    constexpr Rgb CHARBON = 0x303030;
    auto& charbon = fiches.emplace_back(std::make_shared<fiches::Fiche>());
    charbon->color = static_cast<int>(BLACK);
    // The picture is a dark grey and not the black of the map colour, so the test can tell which
    // of the two was painted.
    charbon->picture.file = "charbon";
    terrains.push_back(charbon);
    images["charbon"] = Bitmap(4, 4, opaque(CHARBON));
    images["data/grounds/fleur"] = Bitmap(4, 4, opaque(FLEUR));
    // A chance of 1 puts the flower on each grass tile, which leaves nothing to the draw.
    fiches[1]->random = {{"fleur", 1}};

    constexpr Rgb SITE = 0x123456;
    const std::vector<std::vector<Rgb>> colonnes{{EAU, HERBE, BLACK}, {SITE, SITE, SITE}, {SITE, SITE, SITE}};
    Bitmap plan(3, 3);
    for (int colonne = 0; colonne < 3; ++colonne) {
        for (int ligne = 0; ligne < 3; ++ligne)
            plan.set_pixel(colonne, ligne, opaque(colonnes[colonne][ligne]));
    }
    const Carte carte = *Carte::depuis_image(plan, terrains, alea);
    // A blue of 0x80 keeps the brightness at 1, so colours can be compared exactly.
    const Bitmap image = dessin(carte, 0.25, Bitmap(3, 3, opaque(0x000080))).dessiner(0, 0, 24, 24);

    // Beside a ground, its tile, bare; beside a site, the ground last found going column by column, here the black
    // one at the foot of the first column. The black ground shows its own tile once, with no other ground's decor.
    const std::vector<std::vector<Rgb>> attendues{
        {EAU, FLEUR, CHARBON}, {EAU, HERBE, CHARBON}, {CHARBON, CHARBON, CHARBON}};
    for (int colonne = 0; colonne < 3; ++colonne) {
        for (int ligne = 0; ligne < 3; ++ligne)
            EXPECT_EQ(image.rgb(colonne * 8 + 4, ligne * 8 + 4), attendues[colonne][ligne]) << colonne << ligne;
    }
}

// The fringe is three tiles by three around its own tile: black is full cover and mid grey is
// half. Grass, the later ground, half covers the water beside it, so red is (0x40 + 0x20) / 2 =
// 0x30. Water has the same mask but does not spill over grass, and the third tile is out of the
// fringe's reach.
TEST_F(CarteTest, ALaterGroundSpillsOverAnEarlierOneThroughItsMask)
{
    Bitmap frange(24, 24, opaque(0x808080));
    frange.draw(Bitmap(8, 8, opaque(BLACK)), {.x = 8, .y = 8});
    images["data/grounds/frange"] = frange;
    fiches[0]->mask = fiches[1]->mask = "frange";
    const Carte carte = ligne({HERBE, EAU, EAU});
    const Bitmap image = dessin(carte, 0.25, Bitmap(3, 1, opaque(0x808080))).dessiner(0, 0, 24, 8);

    EXPECT_TRUE(looks(image.rgb(4, 4), HERBE));
    EXPECT_TRUE(looks(image.rgb(12, 4), 0x306050));
    EXPECT_TRUE(looks(image.rgb(20, 4), EAU));
}

TEST_F(CarteTest, TwoPicturesAgreeOnTheBrightnessAndDecorOfTheTilesTheyShare)
{
    images["data/grounds/fleur"] = Bitmap(4, 4, opaque(FLEUR));
    fiches[1]->random = {{"fleur", 0.5}};
    const Carte carte = *Carte::depuis_image(Bitmap(4, 20, opaque(HERBE)), terrains, alea);
    const DessinCarte terre = dessin(carte, 1.5, {});
    const Bitmap tout = terre.dessiner(0, 0, 192, 960);

    // x = 70 falls inside the second tile, which spans 48 to 95. The pixels agree only if a tile's
    // brightness and decor do not change between two calls.
    EXPECT_TRUE(std::ranges::equal(terre.dessiner(70, 0, 122, 960).premultiplied(),
                                   tout.copy({70, 0, 122, 960}).premultiplied()));
    const auto fleurs = std::ranges::count(tout.premultiplied(), opaque(FLEUR));
    // The land has 4 x 20 = 80 tiles, few enough for the share of flowers to stray from one half,
    // hence the wide tolerance.
    EXPECT_NEAR(static_cast<double>(fleurs) / (192 * 960), 0.5, 0.2);
}

TEST_F(CarteTest, RandomBrightnessIsOneFactorForEachTileAndDecorKeepsItsOwnColours)
{
    images["data/grounds/fleur"] = Bitmap(4, 4, opaque(FLEUR));
    fiches[0]->random = {{"fleur", 0.2}};
    const Carte carte = *Carte::depuis_image(Bitmap(12, 12, opaque(EAU)), terrains, alea);
    const Bitmap image = dessin(carte, 0.25, {}).dessiner(0, 0, 96, 96);

    // A ground without a mask stamps its own square only, so each square shows its tile's factor alone.
    std::set<Argb> eclairages;
    int decors = 0;
    for (int colonne = 0; colonne < 12; ++colonne) {
        for (int ligne = 0; ligne < 12; ++ligne) {
            const Argb coin = image.pixel(colonne * 8, ligne * 8);
            const Bitmap carre = image.copy({colonne * 8.0, ligne * 8.0, 8, 8});
            EXPECT_TRUE(std::ranges::all_of(carre.premultiplied(), [coin](Argb pixel) { return pixel == coin; }));
            if ((coin & WHITE) == FLEUR) {
                ++decors;
                continue;
            }
            eclairages.insert(coin);
            // Blue is the strongest channel of the water, at 128, so rounding to a whole value
            // moves the factor by less than the 0.01 allowed.
            const double facteur = blue_of(coin & WHITE) / static_cast<double>(blue_of(EAU));
            EXPECT_GE(facteur, 0.925 - 0.01);
            EXPECT_LT(facteur, 1.075 + 0.01);
        }
    }
    EXPECT_GT(eclairages.size(), 10U);
    EXPECT_GT(decors, 0);
}

TEST_F(CarteTest, AFringeCarriesItsOwnTilesBrightnessAndCoversTheDecorBeforeIt)
{
    Bitmap frange(24, 24, opaque(0x808080));
    frange.draw(Bitmap(8, 8, opaque(BLACK)), {.x = 8, .y = 8});
    images["data/grounds/frange"] = frange;
    images["data/grounds/fleur"] = Bitmap(4, 4, opaque(FLEUR));
    fiches[1]->mask = "frange";
    fiches[1]->random = {{"fleur", 0.5}};
    const Carte carte = ligne({HERBE, HERBE, HERBE});
    Bitmap masque(3, 1, opaque(0x000080));
    masque.set_pixel(0, 0, opaque(0x0000FF));
    masque.set_pixel(1, 0, opaque(BLACK));
    // With a mask given, brightness takes no draw, so these three go to the decors. Against a
    // chance of 0.5, only the 0 in the middle gives a flower.
    alea.script({0.9, 0, 0.9});
    const Bitmap image = dessin(carte, 0.25, masque).dessiner(0, 0, 24, 8);

    // Half of each neighbour's fringe lies on a tile, drawn after it with the neighbour's own factor: the first tile
    // (0.777) is half covered by the second (1.225), whose flower the third (1) half covers in turn.
    EXPECT_TRUE(looks(image.rgb(4, 4), 0x408020));
    // Half flower and half grass at factor 1: red is (255 + 64) / 2 = 159, or 0x9F, and green is
    // (0 + 128) / 2 = 64, or 0x40.
    EXPECT_TRUE(looks(image.rgb(12, 4), 0x9F408F));
    EXPECT_TRUE(looks(image.rgb(20, 4), HERBE));
}

// White in the mask lets nothing of the ground through. The water tile covers pixels 8 to 15 each
// way and must stay bare up to (8, 8), the corner where the fringes of three grass tiles meet.
TEST_F(CarteTest, ALowerTileInTheCrookOfAHigherGroundKeepsItsCorner)
{
    Bitmap milieu(24, 24, opaque(WHITE));
    milieu.draw(Bitmap(8, 8, opaque(BLACK)), {.x = 8, .y = 8});
    images["data/grounds/milieu"] = milieu;
    fiches[1]->mask = "milieu";
    Bitmap image(2, 2, opaque(HERBE));
    image.set_pixel(1, 1, opaque(EAU));
    const Carte carte = *Carte::depuis_image(image, terrains, alea);
    const Bitmap terre = dessin(carte, 0.25, Bitmap(2, 2, opaque(0x808080))).dessiner(0, 0, 16, 16);

    for (const auto& [x, y] : {std::pair{8, 8}, {9, 9}, {14, 9}, {15, 15}})
        EXPECT_TRUE(looks(terre.rgb(x, y), EAU)) << x << ", " << y;
}

TEST_F(CarteTest, ALandPaintedInBandsOfRowsIsTheLandPaintedWhole)
{
    Bitmap frange(24, 24, opaque(0xC0C0C0));
    // The darker square is 12 pixels wide around a centre tile of 8, and no part is fully opaque.
    // Layers therefore show through one another, and painting them in another order would change
    // the result.
    frange.draw(Bitmap(12, 12, opaque(0x404040)), {.x = 6, .y = 6});
    images["data/grounds/frange"] = frange;
    images["data/grounds/fleur"] = Bitmap(4, 4, opaque(FLEUR));
    fiches[0]->mask = fiches[1]->mask = "frange";
    fiches[0]->random = fiches[1]->random = {{"fleur", 0.2}};
    Bitmap plan(9, 7, opaque(HERBE));
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {6, 4}, {7, 4}, {6, 5}})
        plan.set_pixel(x, y, opaque(EAU));
    plan.set_pixel(4, 3, opaque(BLACK));
    plan.set_pixel(5, 3, opaque(BLACK));
    const Carte carte = *Carte::depuis_image(plan, terrains, alea);

    for (const bool avecMasque : {false, true}) {
        const DessinCarte terre = dessin(carte, 1.5, avecMasque ? Bitmap(9, 7, opaque(0x0000C0)) : Bitmap());
        // A picture that starts inside a tile, as a picture past the first often does at this quality.
        const Bitmap tout = terre.dessiner(40, 20, 300, 290);
        // Band heights of one row, of a number that does not divide the tile's 48, of exactly one
        // tile, and of more than two. As the picture starts at row 20, even bands of 48 cut
        // through tiles.
        for (const int lignes : {1, 7, 48, 100}) {
            // Into the whole picture, and as pictures of their own rows put one under the other.
            Bitmap tranches(300, 290, opaque(WHITE));
            // One target starts white and the other blank, so a pixel that a band failed to paint
            // would differ from the whole picture.
            Bitmap empilees(300, 290);
            for (int premiere = 0; premiere < 290; premiere += lignes) {
                // The last band may run past the bottom: with 7 rows it starts at 287 and asks for
                // rows up to 293 of 290. This call gets the full count, while the separate picture
                // below is cut to the 3 rows left.
                terre.dessiner_lignes(tranches, 40, 20, premiere, lignes);
                empilees.draw(terre.dessiner(40, 20 + premiere, 300, std::min(lignes, 290 - premiere)),
                              {.y = 1.0 * premiere});
            }
            EXPECT_TRUE(std::ranges::equal(tranches.premultiplied(), tout.premultiplied())) << lignes;
            EXPECT_TRUE(std::ranges::equal(empilees.premultiplied(), tout.premultiplied())) << lignes;
        }
    }
}

TEST_F(CarteTest, AGroundWhosePictureIsLostShowsItsMapColour)
{
    // The ground's record still names the picture, so the loader returns an empty bitmap and the
    // record's own colour has to fill the tile.
    images.erase("eau");
    const Carte carte = ligne({EAU});
    EXPECT_TRUE(looks(dessin(carte, 0.25, Bitmap(1, 1, opaque(0x808080))).dessiner(0, 0, 8, 8).rgb(4, 4), EAU));
}

} // namespace
} // namespace tarvel::jeuVue
