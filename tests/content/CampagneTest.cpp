// The maps, and the missions that are played on some of them.

#include "content/Contenu.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tarvel::content {
namespace {

using json::get;

// Prebuilt things are placed in pixels and towns in tiles; dividing by this turns the first into
// the second, so x = 100 falls in column 3.
constexpr int TAILLE_CASE = 32;
/// Townsfolk start up to five tiles from their site along each axis.
constexpr int RAYON_DE_VILLE = 8;
/// As far as they look for work.
constexpr int RAYON_DE_TRAVAIL = 20;

// A map image read as a grid, with one pixel for each tile: black marks a site, and other colours
// name a ground. The constructor holds expectations, so building a Plan can by itself fail the
// running test.
struct Plan {
    explicit Plan(const std::string& fichier) : image(Contenu::livre().image(fichier))
    {
        for (const Fiche* terrain : Contenu::livre().de_type(Type::ground)) {
            terrains[terrain->color] = terrain;
        }
        int inconnus = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Black is tested before the table of grounds, so a site is never looked up as a
                // ground and has no entry in `terrains`.
                if (image.rgb(x, y) == 0) {
                    sites.emplace_back(x, y);
                } else if (!terrains.contains(image.rgb(x, y))) {
                    ++inconnus;
                }
            }
        }
        // Unknown pixels are counted first and reported once, since a wrong colour could cover
        // thousands of tiles.
        EXPECT_EQ(inconnus, 0) << "pixels of no ground's colour";

        // The last slash stays with the file name, so "maps/2/a.png" gives "maps/2/masks/a.png".
        // The path must contain a folder.
        const std::size_t nom = fichier.rfind('/');
        const Bitmap masque = Contenu::livre().image(fichier.substr(0, nom) + "/masks" + fichier.substr(nom));
        EXPECT_TRUE(masque.width() == image.width() && masque.height() == image.height());
    }

    /// The share of buildable tiles around a place.
    double constructible(int colonne, int ligne, int rayon) const
    {
        // The area is a disc, not a square: radius 1 covers the tile and its four neighbours. A
        // tile off the map counts in the total but not among the good ones, so four good tiles out
        // of five give 0.8. The bounds are tested first, as `rgb` and the table are read only for
        // tiles on the map. A result of exactly 1 means that no tile is lacking.
        int cases = 0;
        int bonnes = 0;
        for (int y = ligne - rayon; y <= ligne + rayon; ++y) {
            for (int x = colonne - rayon; x <= colonne + rayon; ++x) {
                if (std::hypot(x - colonne, y - ligne) <= rayon) {
                    const bool dedans = x >= 0 && y >= 0 && x < image.width() && y < image.height();
                    ++cases;
                    bonnes += dedans && (image.rgb(x, y) == 0 || terrains.at(image.rgb(x, y))->buildable);
                }
            }
        }
        return static_cast<double>(bonnes) / cases;
    }

    // True only for a single site at the middle, with halves rounded down: column 32 on a map 65
    // tiles wide. A second site makes it false, even when the first is central.
    bool centre() const { return sites == std::vector{std::pair(image.width() / 2, image.height() / 2)}; }

    Bitmap image;
    std::map<Rgb, const Fiche*> terrains;
    std::vector<std::pair<int, int>> sites;
};

TEST(Cartes, HaveOneEquallyGoodSiteForEachTown)
{
    for (const std::size_t villes : {1, 2, 3, 4, 6, 8}) {
        std::vector<FileEntry> cartes = Contenu::livre().dossier().list(fmt::format("maps/{}", villes));
        // Subfolders, such as the one that holds the masks, are not maps and must not be counted
        // or decoded.
        std::erase_if(cartes, [](const FileEntry& entree) { return entree.isFolder; });
        EXPECT_GE(cartes.size(), 2U) << villes;
        for (const FileEntry& carte : cartes) {
            SCOPED_TRACE(carte.path);
            const Plan plan(carte.path);
            // This ends the whole test at the first map with a wrong count, and so guards
            // `front()` below from an empty list.
            ASSERT_EQ(plan.sites.size(), villes);
            EXPECT_TRUE(villes > 1 || plan.centre()) << "waves walk to the centre";
            const auto [x0, y0] = plan.sites.front();
            for (const auto& [x, y] : plan.sites) {
                EXPECT_EQ(plan.constructible(x, y, RAYON_DE_VILLE), 1);
                // Each site is compared with the first, not with every other, so two later sites
                // may differ from one another by up to 0.08.
                EXPECT_NEAR(plan.constructible(x, y, RAYON_DE_TRAVAIL), plan.constructible(x0, y0, RAYON_DE_TRAVAIL),
                            0.04);
            }
        }
    }
}

void verifier_lieux(const Plan& plan, const Json& config)
{
    // A failure here leaves only this function; the caller goes on to the faces and the events.
    ASSERT_EQ(plan.sites.size(), 1U) << "sites are shuffled, so only the player's may be marked";
    EXPECT_TRUE(plan.centre() || json::integer(config["waves"], "count") == 0);
    EXPECT_TRUE(config["towns"][0].contains("endingAge"));
    // Town 0 is the player's and stands on the map's site, so only the towns after it are looked
    // up by their own `x` and `y`.
    for (std::size_t i = 1; i < config["towns"].size(); ++i) {
        const Json& ville = config["towns"][i];
        EXPECT_EQ(plan.constructible(ville.at("x"), ville.at("y"), RAYON_DE_VILLE), 1) << "town " << i;
    }
    for (const Json& pose : get(config, "prebuild")) {
        EXPECT_EQ(plan.constructible(pose.at("x").get<int>() / TAILLE_CASE, pose.at("y").get<int>() / TAILLE_CASE, 1),
                  1)
            << pose;
    }
}

void verifier_visage(const Json& perso)
{
    const Fiche* race = Contenu::livre().trouver(json::text(perso, "race"));
    ASSERT_TRUE(race) << perso;
    for (const fiches::Layer& couche : race->pictures) {
        // Each layer that offers choices must find its file exactly once in the race's list, so a
        // name listed twice fails as well. A layer without colours leaves the chosen colour
        // unchecked.
        const Json& choix = get(get(perso, "face"), couche.id);
        if (couche.nb > 0) {
            EXPECT_EQ(std::ranges::count(couche.fichiers, json::text(choix, "file")), 1) << choix;
            EXPECT_TRUE(couche.colors.empty() || std::ranges::count(couche.colors, json::integer(choix, "color")) == 1)
                << choix;
        }
    }
}

void verifier_ids(const std::string& cle, const Json& valeur)
{
    static const std::set<std::string> TABLES = {"items",      "startingItems",  "startingRessources",
                                                 "playerItem", "playerResource", "inGame"};
    if (TABLES.contains(cle) && valeur.is_object()) {
        for (const auto& membre : valeur.items()) {
            EXPECT_TRUE(Contenu::livre().trouver(membre.key())) << membre.key();
        }
    } else if (cle == "id" || cle == "forbidden") {
        // Looping over a lone text visits that text once, so the same loop serves a single id and
        // a list of ids.
        for (const Json& id : valeur) {
            EXPECT_TRUE(Contenu::livre().trouver(id.get<std::string>())) << id;
        }
    }
}

TEST(Missions, NameOnlyWhatExistsAndStandOnDryLand)
{
    const std::vector<std::string> missions = Contenu::livre().missions();
    EXPECT_GE(missions.size(), 6U);
    for (const std::string& dossier : missions) {
        SCOPED_TRACE(dossier);
        const Json fichier = Contenu::livre().json(dossier + "mission.js");
        ASSERT_EQ(fichier.size(), 1U);
        // The file holds one member, whatever its key, and the configuration is taken from inside
        // it. The size is asserted first because `front()` needs a member.
        const Json& config = fichier.front().at("config");

        parcourir(config, verifier_ids);
        verifier_lieux(Plan(dossier + "map.png"), config);
        for (const Json& perso : get(config, "characters")) {
            verifier_visage(perso);
        }
        for (std::size_t i = 0; i < config.at("events").size(); ++i) {
            const Json& causes = config["events"][i].at("causes");
            EXPECT_EQ(causes.size(), i == 0 ? 0U : 1U) << "event " << i << ": one opening, then one cause each";
        }
    }
}

} // namespace
} // namespace tarvel::content
