// The night's picture as a window of 1280 x 720 at zoom 1 sees it over the maps that have a night.

#include "content/Contenu.h"
#include "platform/graphics/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarvel::content {
namespace {

constexpr int LARGEUR_VUE = 1280;
constexpr int HAUTEUR_VUE = 720;
/// The view's edges: its outer tenth on each side.
constexpr int BORD_X = LARGEUR_VUE / 10;
constexpr int BORD_Y = HAUTEUR_VUE / 10;
constexpr double TAILLE_CASE = 32;
/// The picture spans twice the map's longer side.
constexpr double ETENDUE = 2;
/// The overlay's opacity at a wave's height: the monsters weigh 0.9, and a whole town takes back 0.45. The darkest
/// night, with the town all but gone, lays nearly the whole 0.9.
constexpr double NUIT_LA_PLUS_CLAIRE = 0.9 - 0.45;
constexpr double NUIT_LA_PLUS_NOIRE = 0.9;
/// Around the hero, where the fight is.
constexpr double RAYON_DU_COMBAT = 96;

/// The maps of one town, on which the hero stands at the centre: the custom game's and the missions'.
std::vector<std::string> cartes_avec_nuit()
{
    std::vector<std::string> cartes;
    for (const FileEntry& carte : Contenu::livre().dossier().list("maps/1")) {
        if (!carte.isFolder) {
            cartes.push_back(carte.path);
        }
    }
    for (const std::string& dossier : Contenu::livre().missions()) {
        const Json fichier = Contenu::livre().json(dossier + "mission.js");
        if (!fichier.empty() && json::get(fichier.front().at("config"), "towns").size() <= 1) {
            cartes.push_back(dossier + "map.png");
        }
    }
    return cartes;
}

/// What the night leaves of the land's brightness, at an opacity, seen at an offset from the hero in world pixels.
struct Nuit {
    Nuit(const Bitmap& image, double coteCarte) : image(image), pixelsParPoint(image.width() / (ETENDUE * coteCarte)) {}

    double reste(double dx, double dy, double opacite) const
    {
        const auto lire = [](double centre, double decalage, int taille) {
            return std::clamp(static_cast<int>(std::floor(centre + decalage)), 0, taille - 1);
        };
        const Rgb couleur = image.rgb(lire(image.width() / 2.0, dx * pixelsParPoint, image.width()),
                                      lire(image.height() / 2.0, dy * pixelsParPoint, image.height()));
        const double clarte = (0.299 * red_of(couleur) + 0.587 * green_of(couleur) + 0.114 * blue_of(couleur)) / 255;
        return 1 - opacite * (1 - clarte);
    }

    const Bitmap& image;
    double pixelsParPoint;
};

TEST(Nuit, DarkensTheEdgesOfTheViewAndLeavesTheFightInTheLight)
{
    const Bitmap image = Contenu::livre().image("images/night.png");
    ASSERT_FALSE(image.empty());
    const std::vector<std::string> cartes = cartes_avec_nuit();
    EXPECT_GE(cartes.size(), 4U);
    for (const std::string& fichier : cartes) {
        SCOPED_TRACE(fichier);
        const Bitmap carte = Contenu::livre().image(fichier);
        const Nuit nuit(image, std::max(carte.width(), carte.height()) * TAILLE_CASE);
        double bords = 0;
        int nbBords = 0;
        double combat = 1;
        for (int y = 0; y < HAUTEUR_VUE; y += 2) {
            for (int x = 0; x < LARGEUR_VUE; x += 2) {
                const double dx = x + 0.5 - LARGEUR_VUE / 2.0;
                const double dy = y + 0.5 - HAUTEUR_VUE / 2.0;
                if (x < BORD_X || x >= LARGEUR_VUE - BORD_X || y < BORD_Y || y >= HAUTEUR_VUE - BORD_Y) {
                    bords += nuit.reste(dx, dy, NUIT_LA_PLUS_CLAIRE);
                    ++nbBords;
                } else if (std::hypot(dx, dy) <= RAYON_DU_COMBAT) {
                    combat = std::min(combat, nuit.reste(dx, dy, NUIT_LA_PLUS_NOIRE));
                }
            }
        }
        EXPECT_LE(bords / nbBords, 2.0 / 3) << "the edges at least a third darker than by day";
        EXPECT_GE(combat, 0.9) << "the darkest night leaves the fight about the hero in the light";
    }
}

} // namespace
} // namespace tarvel::content
