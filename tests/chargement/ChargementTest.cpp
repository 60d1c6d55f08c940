/*
 * Writes small data files into a temporary application folder, loads them, and checks the merged
 * records, the lists built from them and the log. The fixture lays down three epochs and a
 * workshop; a test adds files under data, ondrak or mods, then calls charger, which starts the
 * load and lets the clock settle before anything is read. The last two tests stand apart: one
 * packs icons into an atlas, the other checks text helpers.
 */
#include "tarvel/commun/Chargement.h"

#include "platform/core/Log.h"
#include "platform/core/VirtualClock.h"
#include "platform/files/Files.h"
#include "platform/graphics/Bitmap.h"
#include "support/Folders.h"
#include "tarvel/commun/ChargementTextureAtlas.h"
#include "tarvel/commun/Fonctions.h"

#include <gmock/gmock.h>

using namespace tarvel;
using namespace tarvel::commun;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> ids(const TablesDonnees::Liste& liste)
{
    std::vector<std::string> resultat;
    for (const auto& fiche : liste)
        resultat.push_back(fiche->id);
    return resultat;
}

// reste holds further JSON members, and the comma before them is written only when there are some.
// Doubled braces are how fmt writes a single one.
std::string objet(std::string_view nom, std::string_view reste = {})
{
    return fmt::format(R"({{"type":"item","name":{{"EN":"{0}","FR":"{0}"}}{1}{2}}})", nom, reste.empty() ? "" : ",",
                       reste);
}

// The order of the members counts: loop takes clock, application takes loop and the folder's path,
// and chargement takes both. redirection comes after journal, so it is destroyed before the string
// that its callback writes to.
struct ChargementTest : testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    support::TempFolder racine;
    Folder application{loop, racine.path()};
    Chargement chargement{loop, application};
    std::string journal;
    log::Redirect redirection{[this](std::string_view ligne) { journal += std::string(ligne) + "\n"; }};

    ChargementTest()
    {
        racine.put("data/base.js", R"({
            "pierre": {"type":"age","no":0}, "bronze": {"type":"age","no":1}, "fer": {"type":"age","no":2},
            "forge": {"type":"workshop","no":0,"age":"bronze","build":{"buildable":true},"produce":[{"time":1}]}})");
    }

    void charger()
    {
        chargement.charger("EN");
        clock.settle();
        ASSERT_TRUE(chargement.complet());
    }

    const fiches::Fiche& fiche(const std::string& id) const { return *chargement.donnees.at(id); }
};

TEST_F(ChargementTest, FoldersMergeInOrderAndARecordIsReplacedWhole)
{
    // Record a is in data, ondrak and mods, b in the first two and c in data alone, so healths of
    // 3, 2 and 1 show that the later folder wins. The width of 9 is lost with the record it
    // belonged to.
    racine.put("data/z/deep.js", R"({"a":{"health":1,"width":9}, "b":{"health":1}, "c":{"health":1}})");
    racine.put("data/other.json", R"({"x":{}})");
    racine.put("data/other.JS", R"({"y":{}})");
    racine.put("ondrak/o.js", R"({"a":{"health":2}, "b":{"health":2}})");
    racine.put("mods/a/m.js", R"({"a":{"health":3}})");
    charger();
    EXPECT_TRUE(chargement.ondrak);
    // Four records from the fixture plus a, b and c: the files ending in .json and .JS are not
    // read.
    EXPECT_EQ(chargement.nbDonnees(), 7);
    EXPECT_THAT((std::array{fiche("a").health, fiche("b").health, fiche("c").health}), ElementsAre(3, 2, 1));
    EXPECT_EQ(fiche("a").width, 0);
    EXPECT_EQ(fiche("a").chemin, "mods/a/");
    EXPECT_EQ(chargement.genre_manquant(), "ground");
}

TEST_F(ChargementTest, RecipesJoinTheirWorkshopAndGiveRecyclingYields)
{
    // Builds a recipe that turns 3 bois and 1 roche into two of the item; reste adds members to
    // the recipe itself, not to the item.
    const auto recette = [](std::string_view id, std::string_view reste) {
        return fmt::format(R"("produce":[{{"workshop":"forge","gainItem":{{"{}":2}},)"
                           R"("costRessource":{{"bois":3,"roche":1}}{}}}])",
                           id, reste);
    };
    racine.put("data/objets.js", fmt::format(R"({{"epee":{}, "fleche":{}, "pain":{}}})",
                                             objet("épée", recette("epee", R"(,"age":"fer")")),
                                             objet("flèche", recette("fleche", R"(,"no":0)")),
                                             objet("Épi", R"("category":"edible",)" + recette("pain", ""))));
    charger();

    const auto& liste = fiche("forge").produce;
    // The workshop's own recipe and the three that the items bring.
    ASSERT_EQ(liste.size(), 4U);
    EXPECT_EQ(liste[0].gainItem.at(0).first, "fleche");
    // Of the three items only epee names an age, fer, whose number is 2.
    EXPECT_EQ(liste[2].age, 2);
    EXPECT_EQ(fiche("forge").age, 1);
    // Recycling takes the two items that one round of the recipe makes, and returns 2 of the 3
    // bois and the single roche. The edible item gets no recycling at all.
    const fiches::Use& recyclage = fiche("epee").recycle.value();
    EXPECT_EQ(recyclage.quantity, 2);
    EXPECT_EQ(fiches::valeur_ou(recyclage.gainRessource, "bois").nombre, 2);
    EXPECT_EQ(fiches::valeur_ou(recyclage.gainRessource, "roche").nombre, 1);
    EXPECT_FALSE(fiche("pain").recycle);
    EXPECT_THAT(ids(chargement.donneesObjets), ElementsAre("epee", "fleche", "pain"));
    EXPECT_THAT(ids(chargement.donneesAteliersConstructibles), ElementsAre("forge"));
}

TEST_F(ChargementTest, AWornItemHasOnePositionInEveryRacesLayer)
{
    // Empty files are enough, as the layers are checked by file name only.
    for (const char* image : {"data/m/1.png", "data/m/2.png", "data/f/1.png"})
        racine.put(image, "");
    racine.put("data/races.js", R"({
        "lui": {"type":"playable","no":0,"sex":"M","pictures":[{"tete":{"folder":"m/"}}]},
        "elle": {"type":"playable","no":1,"sex":"F","pictures":[{"tete":{"folder":"f/"}}]}})");
    racine.put("mods/casque.js",
               R"({"casque":)" + objet("c", R"("appearance":{"tete":{"M":"m.png","F":"f.png"}})") + "}");
    charger();
    // The longest layer, that of lui, fills positions 0 and 1, so the worn item goes to 2 for both
    // races. The layer of elle has one picture of its own, which nb counts, and still keeps the
    // item at 2.
    EXPECT_EQ(fiche("casque").appearance.at(0).second.no, 2);
    EXPECT_THAT(fiche("lui").pictures.at(0).fichiers, ElementsAre("data/m/1.png", "data/m/2.png", "mods/m.png"));
    EXPECT_EQ(fiche("elle").pictures.at(0).fichiers.at(2), "mods/f.png");
    EXPECT_EQ(fiche("elle").pictures.at(0).nb, 1);
}

TEST_F(ChargementTest, ABrokenModCostsOnlyItsOwnRecords)
{
    racine.put("data/clou.js", R"({"clou":)" + objet("clou", R"("produce":[{"workshop":"forge"}])") + "}");
    racine.put("mods/1.js", "{ not JSON");
    racine.put("mods/2.js", R"({
        "bronze": {"type":"age","no":7}, "acier": {"type":"age","no":4}, "tour": {"type":"defenseTower","no":1},
        "forge": {"type":"workshop","no":0,"build":{}}, "fer": 5, "tard": {"age":"acier"}, "sain": {"age":"fer"},
        "race": {"type":"playable","no":0,"pictures":[{"tete":{"folder":"../../"}}]}})");
    charger();
    EXPECT_THAT(ids(chargement.donneesEpoques), ElementsAre("pierre", "bronze", "fer"));
    // The fixture's workshop is still there with its own recipe and that of clou, so the mod's
    // record did not replace it.
    EXPECT_EQ(fiche("forge").produce.size(), 2U);
    EXPECT_EQ(fiche("sain").age, 2);
    // Four records from the fixture, then clou and sain. acier with number 4 would leave a gap
    // after fer, and tard falls with it because its age names acier.
    EXPECT_EQ(chargement.nbDonnees(), 6);
    EXPECT_THAT(journal, HasSubstr("mods/1.js"));
    EXPECT_THAT(journal, HasSubstr("mods/2.js: record \"tard\" skipped: age"));
}

TEST_F(ChargementTest, TheModThatUpsetsTheEpochsIsTheOneSetAside)
{
    // Making pierre an item would leave no epoch 0, and cuivre would repeat the number of bronze.
    // acier carries on after fer with 3, so it alone is taken.
    racine.put("mods/1.js", R"({"pierre":)" + objet("pierre") + "}");
    racine.put("mods/2.js", R"({"cuivre": {"type":"age","no":1}})");
    racine.put("mods/3.js", R"({"acier": {"type":"age","no":3}})");
    charger();
    EXPECT_THAT(ids(chargement.donneesEpoques), ElementsAre("pierre", "bronze", "fer", "acier"));
}

TEST_F(ChargementTest, IconsAreFittedIntoTheirCellsAndAMissingOneLeavesItsCellEmpty)
{
    racine.put("large.png", as_text(*Bitmap(128, 64, opaque(WHITE)).encode_png()));
    racine.put("petite.png", as_text(*Bitmap(16, 16, opaque(WHITE)).encode_png()));
    std::vector<fiches::FichePtr> liste;
    for (const std::string nom : {"large", "absente", "petite"}) {
        auto icone = std::make_shared<fiches::Fiche>();
        icone->id = nom;
        icone->picture.file = nom + ".png";
        liste.push_back(icone);
    }
    ChargementTextureAtlas atlas(application, liste, 64);
    ChargementTextureAtlasEvent fin;
    // The event is copied out, because the atlas and the bitmap are examined after the callback
    // has returned.
    atlas.on(ChargementTextureAtlasEvent::FINIR, loop, [&](const ChargementTextureAtlasEvent& event) { fin = event; });
    atlas.charger();
    clock.settle();

    EXPECT_EQ(fin.textureAtlas.texture("petite").area(), (Rect{128, 0, 64, 64}));
    const auto peint = [&](int x, int y) { return fin.bitmapData.pixel(x, y) != 0; };
    // The 128 by 64 icon shrinks to 64 by 32 and the 16 by 16 one doubles to 32 by 32, both on
    // rows 8 to 39. The small one sits 16 in from its cell's left edge at 128, so it covers
    // columns 144 to 175.
    EXPECT_TRUE(peint(0, 8) && peint(63, 39) && peint(144, 8) && peint(175, 39));
    // Column 96 is in the middle of the second cell, which the missing icon leaves blank.
    EXPECT_FALSE(peint(0, 7) || peint(0, 40) || peint(96, 20) || peint(143, 8) || peint(176, 39));
}

TEST(Fonctions, KeepTheSmallerUnitAtTheBound)
{
    // A larger unit starts only above 60 of the smaller, so 3600 seconds are still 60m. What is
    // left over is dropped: 61 gives 1m and 7199 gives 1h.
    const std::pair<int, const char*> durees[] = {{60, "60s"}, {61, "1m"}, {3600, "60m"}, {7199, "1h"}};
    for (const auto& [secondes, texte] : durees)
        EXPECT_EQ(Fonctions::formatter_temps(secondes), texte);
    // The first letter takes two bytes in UTF-8, so changing a single byte would not do.
    EXPECT_EQ(Fonctions::premiere_lettre_maj("épée"), "Épée");
    EXPECT_EQ(Fonctions::premiere_lettre_maj(""), "");
}

} // namespace
