// Every file that is named exists with the right proportions, and no other does.

#include "content/Contenu.h"
#include "platform/graphics/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace tarvel::content {
namespace {

// Sheets of creatures, character layers and mounts are cut into three columns and four rows.
constexpr int COLONNES = 3;
constexpr int LIGNES = 4;

/// The frames that a picture is cut into, and their shown size; 0 x 0 for any proportions.
struct Decoupe {
    // Only the ratio of width to height counts, not the size: 1 x 1 asks for square frames,
    // however large.
    int largeur = 0;
    int hauteur = 0;
    int colonnes = 1;
    int lignes = 1;
};

using Fichiers = std::multimap<std::string, Decoupe>;

Decoupe decoupe(const Fiche& fiche)
{
    switch (fiche.type) {
    case Type::monster:
    case Type::animal:
    case Type::buildingMonster:
        return {fiche.largeur_visuelle(), fiche.hauteur_visuelle(), COLONNES, LIGNES};
    case Type::ground:
    case Type::primaryCharacteristic:
        return {1, 1};
    default:
        // Other pictures are a single row of frames. The 1 keeps the column count above zero, as
        // it is used as a divisor later.
        return {fiche.largeur_visuelle(), fiche.hauteur_visuelle(), std::max({fiche.frames, fiche.steps, 1})};
    }
}

void ajouter_fiche(const Fiche& fiche, Fichiers& fichiers)
{
    const auto ajouter = [&](const std::string& nom, Decoupe forme = {}) {
        // Without this test, an empty name would register the record's folder as if it were a
        // file.
        if (!nom.empty()) {
            fichiers.emplace(fiche.chemin + nom, forme);
        }
    };
    ajouter(fiche.picture.file, decoupe(fiche));
    ajouter(fiche.sound);
    ajouter(fiche.mask, {1, 1});
    for (const std::string& son : fiche.files) {
        ajouter(son);
    }
    for (const fiches::Decor& decor : fiche.random) {
        ajouter(decor.file, {1, 1});
    }
    if (const auto& canon = fiche.rotateTower) {
        ajouter(canon->file, {canon->width, canon->height, canon->steps});
    }
    for (const fiches::Layer& couche : fiche.pictures) {
        EXPECT_FALSE(couche.fichiers.empty()) << fiche.id << " " << couche.id;
        for (const std::string& fichier : couche.fichiers) {
            // The names in a layer's list are used as full paths, so `chemin` is not put before
            // them as it is for the other files.
            fichiers.emplace(fichier, Decoupe{fiche.width, fiche.height, COLONNES, LIGNES});
        }
    }
}

void ajouter_campagne(const Contenu& contenu, Fichiers& fichiers)
{
    for (const std::string& dossier : contenu.missions()) {
        for (const char* nom : {"mission.js", "map.png", "masks/map.png"}) {
            fichiers.emplace(dossier + nom, Decoupe{});
        }
        parcourir(contenu.json(dossier + "mission.js"), [&](const std::string& cle, const Json& valeur) {
            // The key is looked for at any depth of the mission, so a picture counts as named
            // wherever an event displays it.
            if (cle == "display") {
                fichiers.emplace("missions/images/" + valeur.get<std::string>(), Decoupe{});
            }
        });
    }
}

Fichiers fichiers_nommes()
{
    // These files are named by no record or mission, so a new one must be added here or
    // `NoneIsUnused` will fail. Sizes are ratios here too: {360, 216} also accepts an image of 720
    // x 432.
    Fichiers fichiers = {
        {"images/campaignIcons.png", {360, 216}},
        {"images/facebook.png", {}},
        {"images/icon.png", {1, 1}},
        {"images/intro.jpg", {1280, 800}},
        {"images/loading.jpg", {}},
        {"images/logoEN.png", {}},
        {"images/logoFR.png", {}},
        {"images/night.png", {1, 1}},
        {"images/twitter.png", {}},
        {"interface/characterSheet.png", {}},
        {"interface/interface.svg", {}},
        {"interface/interface.xml", {}},
        {"interface/interfaceOndrak.svg", {}},
        {"languages/border.png", {}},
        {"languages/EN.js", {}},
        {"languages/EN.png", {}},
        {"languages/FR.js", {}},
        {"languages/FR.png", {}},
        {"maps/random.png", {}},
        {"missions/campaign1/epilogue.png", {1280, 800}},
        {"missions/campaign1/epilogueEN.js", {}},
        {"missions/campaign1/epilogueFR.js", {}},
        {"missions/campaign1/map.png", {}},
    };
    const Contenu& contenu = Contenu::livre();
    for (const Fiche* fiche : contenu.toutes()) {
        ajouter_fiche(*fiche, fichiers);
    }
    // The type is a multimap so that a picture shared by several owners keeps the shape that each
    // expects, and all of them are checked.
    for (const auto& [id, monture] : contenu.tables().donneesMontures) {
        fichiers.emplace(monture.file, Decoupe{monture.width, monture.height, COLONNES, LIGNES});
    }
    ajouter_campagne(contenu, fichiers);
    return fichiers;
}

/// The game finds these by listing their folder.
bool est_listee(const FileEntry& fichier)
{
    // A file accepted here needs no entry in `fichiers_nommes`. Extension and folder must both
    // match, so a stray text file under `maps/` is still reported.
    const std::string& chemin = fichier.path;
    return (fichier.extension() == "js" && (chemin.starts_with("data/") || chemin.starts_with("ondrak/"))) ||
           (fichier.extension() == "png" && chemin.starts_with("maps/")) ||
           (fichier.extension() == "mp3" && chemin.starts_with("musics/"));
}

TEST(Fichiers, ThoseNamedExistWithTheirProportions)
{
    const Contenu& contenu = Contenu::livre();
    const Fichiers fichiers = fichiers_nommes();
    Bitmap image;
    std::string precedent;
    for (const auto& [chemin, forme] : fichiers) {
        if (!contenu.dossier().exists(chemin)) {
            ADD_FAILURE() << chemin << " is missing";
        } else if (forme.largeur > 0) {
            // Equal paths are neighbours in the sorted multimap, so remembering the previous one
            // is enough to decode a shared image once. Files without a shape never get here, which
            // keeps scripts and vector drawings away from the decoder.
            if (std::exchange(precedent, chemin) != chemin) {
                image = contenu.image(chemin);
            }
            // The sheet must divide into whole frames first, or the integer divisions below would
            // hide the leftover pixels.
            EXPECT_TRUE(image.width() % forme.colonnes == 0 && image.height() % forme.lignes == 0) << chemin;
            // The ratios are compared by cross-multiplying, without rounding. For a creature shown
            // at 32 x 48, a sheet of 192 x 384 has frames of 64 x 96, and 64 * 48 equals 96 * 32,
            // so art at double size passes.
            EXPECT_EQ(image.width() / forme.colonnes * forme.hauteur, image.height() / forme.lignes * forme.largeur)
                << chemin;
        }
    }
    for (const std::string genre : {"intro", "menu", "game", "wave", "battle", "death", "win", "defeat"}) {
        EXPECT_FALSE(contenu.dossier().list("musics/" + genre).empty()) << genre;
    }
}

TEST(Fichiers, GroundsKeepTheirColourAtTheBrightestLight)
{
    // The brightness mask lifts a tile by up to 1.225: any channel above 208 would then clip to white.
    constexpr int LE_PLUS_CLAIR = 208;
    const Contenu& contenu = Contenu::livre();
    for (const Fiche* sol : contenu.de_type(Type::ground)) {
        const Bitmap tuile = contenu.image(sol->chemin + sol->picture.file);
        // The highest value of any channel in the tile is kept, so each ground gives one result
        // rather than one per pixel.
        int plus_haut = 0;
        for (int y = 0; y < tuile.height(); ++y) {
            for (int x = 0; x < tuile.width(); ++x) {
                const Rgb couleur = tuile.rgb(x, y);
                plus_haut = std::max({plus_haut, red_of(couleur), green_of(couleur), blue_of(couleur)});
            }
        }
        // At the limit, 208 * 1.225 is 254.8, which still fits in a channel; 209 would give 256.
        EXPECT_LE(plus_haut, LE_PLUS_CLAIR) << sol->id;
    }
}

// The reverse of the check on named files: it starts from the disk and looks for a use. Only the
// folders listed here are walked, so a new top-level folder has to be added to be covered.
TEST(Fichiers, NoneIsUnused)
{
    const Fichiers fichiers = fichiers_nommes();
    const Folder& dossier = Contenu::livre().dossier();
    for (const char* racine : {"data", "images", "interface", "languages", "maps", "missions", "musics", "ondrak"}) {
        for (const FileEntry& fichier : dossier.walk(racine)) {
            EXPECT_TRUE(fichiers.contains(fichier.path) || est_listee(fichier)) << fichier.path;
        }
    }
}

} // namespace
} // namespace tarvel::content
