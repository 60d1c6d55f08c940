#include "platform/core/Random.h"
#include "support/Pixels.h"
#include "tarvel/jeuVue/terrain/DessinCarte.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tarvel::jeuVue {
namespace {

using support::looks;
using testing::ElementsAre;

constexpr Rgb EAU = 0x204080;
constexpr Rgb HERBE = 0x408020;
constexpr Rgb FLEUR = 0xFF00FF;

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
        return {carte, terrains, qualite, [this](const std::string& nom) { return images[nom]; }, masque, alea};
    }

    std::vector<std::shared_ptr<fiches::Fiche>> fiches;
    std::vector<fiches::FichePtr> terrains;
    std::map<std::string, Bitmap> images;
    Random alea{1};
};

TEST_F(CarteTest, ColoursOffByOneInOneDirectionAreGroundsAndAllOthersAreSites)
{
    alea.script({0.99, 0, 0});
    const Carte carte = ligne({HERBE + 0x010000, HERBE - 0x000101, HERBE + 0x010000 - 0x000100, BLACK, EAU, BLACK});

    // A site takes the ground on its left, or ground 0 beside another site.
    EXPECT_THAT(carte.donnees().cases, ElementsAre(1, 1, 1, 0, 0, 0));
    EXPECT_THAT(carte.emplacementVilles(), ElementsAre(Vec2{5, 0}, Vec2{2, 0}, Vec2{3, 0}));
}

TEST_F(CarteTest, AMapWithoutSitesHasOneAtItsCentreAndFurtherTownsKeepTheirPlace)
{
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

    const messages::GrilleTerrain mauvaises[] = {
        {2, 1, {1, 2}}, {2, 1, {-1, 0}}, {2, 2, {0, 0}}, {0, 0, {}}, {4000, 1, std::vector<std::int8_t>(4000)}};
    for (const auto& grille : mauvaises)
        EXPECT_FALSE(Carte::depuis_donnees(grille, terrains));
}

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
    EXPECT_EQ(image.rgb(28, 4), image.rgb(20, 4));
}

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

    EXPECT_TRUE(std::ranges::equal(terre.dessiner(70, 0, 122, 960).premultiplied(),
                                   tout.copy({70, 0, 122, 960}).premultiplied()));
    const auto fleurs = std::ranges::count(tout.premultiplied(), opaque(FLEUR));
    EXPECT_NEAR(static_cast<double>(fleurs) / (192 * 960), 0.5, 0.2);
}

TEST_F(CarteTest, RandomBrightnessHasNoEdgeAtTheTilesAndDecorKeepsItsOwnColours)
{
    images["data/grounds/fleur"] = Bitmap(4, 4, opaque(FLEUR));
    fiches[1]->random = {{"fleur", 0.05}};
    const Carte carte = *Carte::depuis_image(Bitmap(16, 16, opaque(HERBE)), terrains, alea);
    const Bitmap image = dessin(carte, 1, {}).dessiner(0, 0, 512, 512);

    // Tiles of one brightness each would step by up to 15 % of the green (19) from one pixel to the next.
    int plusGrandSaut = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 1; x < 512; ++x) {
            if (image.rgb(x, y) != FLEUR && image.rgb(x - 1, y) != FLEUR)
                plusGrandSaut =
                    std::max(plusGrandSaut, std::abs(green_of(image.rgb(x, y)) - green_of(image.rgb(x - 1, y))));
        }
    }
    EXPECT_LE(plusGrandSaut, 2);
    EXPECT_GT(std::ranges::count(image.premultiplied(), opaque(FLEUR)), 0);
}

TEST_F(CarteTest, ALowerTileInTheCrookOfAHigherGroundHasItsCornerFilled)
{
    Bitmap milieu(24, 24, opaque(WHITE));
    milieu.draw(Bitmap(8, 8, opaque(BLACK)), {.x = 8, .y = 8});
    images["data/grounds/milieu"] = milieu;
    fiches[1]->mask = "milieu";
    Bitmap image(2, 2, opaque(HERBE));
    image.set_pixel(1, 1, opaque(EAU));
    const Carte carte = *Carte::depuis_image(image, terrains, alea);
    const Bitmap terre = dessin(carte, 0.25, Bitmap(2, 2, opaque(0x808080))).dessiner(0, 0, 16, 16);

    EXPECT_TRUE(looks(terre.rgb(9, 9), HERBE));
    EXPECT_TRUE(looks(terre.rgb(14, 9), EAU));
    EXPECT_TRUE(looks(terre.rgb(14, 14), EAU));
}

TEST_F(CarteTest, AGroundWhosePictureIsLostShowsItsMapColour)
{
    images.erase("eau");
    const Carte carte = ligne({EAU});
    EXPECT_TRUE(looks(dessin(carte, 0.25, Bitmap(1, 1, opaque(0x808080))).dessiner(0, 0, 8, 8).rgb(4, 4), EAU));
}

} // namespace
} // namespace tarvel::jeuVue
