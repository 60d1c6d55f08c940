// The night as the game lays it over the maps that have one, seen through a window of 1280 x 720 at zoom 1.

#include "content/Contenu.h"
#include "platform/controls/Theme.h"
#include "platform/display/Quad.h"
#include "platform/graphics/Color.h"
#include "support/TestServices.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/climat/Climat.h"

#include <fmt/core.h>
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
/// Around the hero, where the fight is.
constexpr double RAYON_DU_COMBAT = 96;
/// Longer than the overlay's fade, so that its level is reached.
constexpr double APRES_LE_FONDU = 3'500;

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

/// The towns at a wave's height, from the clearest night to the darkest: monsters as many as ever seen, and the town
/// whole or all but gone. How light the edges of the view stay, from 0 for black to 1 for the white land by day, is
/// bounded both ways: dark enough to be night, light enough that what comes in from the edges can be seen.
struct Moment {
    const char* nom;
    int monstres;
    int villageois;
    int villageoisMax;
    double bordsMin;
    double bordsMax;
};
constexpr Moment MOMENTS[] = {
    {"a wave against the whole town", 10, 20, 20, 0.55, 2.0 / 3},
    {"a wave against a town all but gone", 10, 1, 1'000, 0.15, 0.25},
};
/// Around the hero the land keeps nearly all its light, however dark the night.
constexpr double CLARTE_DU_COMBAT = 0.9;

/// What the game's own night leaves of a white land, by pixel of the view, with the hero at the view's centre.
class Vue : public support::TestServices {
public:
    Vue() { start(theme).graphismes.nuit = true; }

    Bitmap regarder(Vec2 tailleCarte, const Moment& moment)
    {
        stage.remove_children();
        const Vec2 joueur = tailleCarte / 2;
        auto zoneJeu = stage.add<Container>();
        zoneJeu->set_position(Vec2{LARGEUR_VUE / 2.0, HAUTEUR_VUE / 2.0} - joueur);
        zoneJeu->add<Quad>(tailleCarte.x, tailleCarte.y, WHITE);
        auto climat = zoneJeu->add<jeuVue::Climat>(services(), tailleCarte);
        clock.settle();
        climat->amisMax = moment.villageoisMax;
        climat->definir_amis(moment.villageois);
        climat->definir_ennemis(moment.monstres);
        climat->positionner(joueur);
        advance(APRES_LE_FONDU);
        return screenshot();
    }

private:
    Theme theme{stage.fonts(), "menus"};
};

double clarte(Rgb couleur)
{
    return (0.299 * red_of(couleur) + 0.587 * green_of(couleur) + 0.114 * blue_of(couleur)) / 255;
}

TEST(Nuit, DarkensTheEdgesOfTheViewAsMuchAsTheMomentCallsForAndLeavesTheFightInTheLight)
{
    const std::vector<std::string> cartes = cartes_avec_nuit();
    EXPECT_GE(cartes.size(), 4U);
    Vue vue;
    for (const std::string& fichier : cartes) {
        const Bitmap carte = Contenu::livre().image(fichier);
        const Vec2 taille{carte.width() * TAILLE_CASE, carte.height() * TAILLE_CASE};
        for (const Moment& moment : MOMENTS) {
            SCOPED_TRACE(fmt::format("{}, in {}", fichier, moment.nom));
            const Bitmap vu = vue.regarder(taille, moment);
            ASSERT_EQ(vu.width(), LARGEUR_VUE);
            ASSERT_EQ(vu.height(), HAUTEUR_VUE);
            double bords = 0;
            int nbBords = 0;
            double combat = 1;
            for (int y = 0; y < HAUTEUR_VUE; y += 2) {
                for (int x = 0; x < LARGEUR_VUE; x += 2) {
                    const double dx = x + 0.5 - LARGEUR_VUE / 2.0;
                    const double dy = y + 0.5 - HAUTEUR_VUE / 2.0;
                    if (x < BORD_X || x >= LARGEUR_VUE - BORD_X || y < BORD_Y || y >= HAUTEUR_VUE - BORD_Y) {
                        bords += clarte(vu.rgb(x, y));
                        ++nbBords;
                    } else if (std::hypot(dx, dy) <= RAYON_DU_COMBAT) {
                        combat = std::min(combat, clarte(vu.rgb(x, y)));
                    }
                }
            }
            EXPECT_GE(bords / nbBords, moment.bordsMin) << "the edges, too dark";
            EXPECT_LE(bords / nbBords, moment.bordsMax) << "the edges, too light";
            EXPECT_GE(combat, CLARTE_DU_COMBAT) << "the fight about the hero";
        }
    }
}

} // namespace
} // namespace tarvel::content
