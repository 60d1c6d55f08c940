/*
 * Checks the lists that the AI derives from the game's records: what is available in each epoch,
 * what feeds a weapon, and who produces a resource. Each test builds a Village, in most cases with
 * a few records changed through retouches, and reads the catalogues that its ia holds. The ids
 * helpers turn entries into text, and ElementsAre then compares their order as well as their
 * content.
 */
#include "tarvel/jeuModele/ia/Catalogues.h"
#include "Outils.h"

namespace tarvel::jeuModele {
namespace {

std::vector<std::string> ids(const Catalogues::Fiches& fiches)
{
    std::vector<std::string> liste;
    for (const Fiche* fiche : fiches) {
        liste.push_back(fiche->id);
    }
    return liste;
}

// A source is shown as its producer's id and its number, such as "barracks/0".
std::vector<std::string> ids(const std::vector<Source>& sources)
{
    std::vector<std::string> liste;
    for (const Source& source : sources) {
        liste.push_back(source.producteur->id + "/" + std::to_string(source.no));
    }
    return liste;
}

TEST(Catalogues, WeaponsAndEquipmentBelongToOneEpochAndTheRestStays)
{
    const Village v;
    const Catalogues& c = v.ia.catalogues();
    // The axe is listed at index 1 and gone at index 2, whereas the hut below is there at 0 and
    // still at 2.
    EXPECT_THAT(ids(c.objetsArmesDistanceEpoques[1]), ElementsAre("sling"));
    EXPECT_THAT(ids(c.objetsArmesContactEpoques[1]), ElementsAre("axe"));
    EXPECT_THAT(c.objetsArmesContactEpoques[2], IsEmpty());
    EXPECT_THAT(ids(c.objetsCategories[0]["body"]), ElementsAre("vest"));
    EXPECT_THAT(c.objetsCategories[1]["body"], IsEmpty());

    EXPECT_THAT(ids(c.maisonsEpoques[0]), ElementsAre("hut"));
    EXPECT_THAT(ids(c.maisonsEpoques[2]), ElementsAre("hut", "cottage"));
    EXPECT_THAT(ids(c.objetsEpoques[2]), ElementsAre("salve", "tonic"));
    EXPECT_THAT(c.objetsEpoques[3], IsEmpty());
    EXPECT_THAT(ids(c.soldatsAteliers["guard"]), ElementsAre("barracks/0"));
    EXPECT_THAT(c.caracteristiquesPrimaires, ElementsAre("stamina"));
}

TEST(Catalogues, AnEntryTiedToAnEpochIsSeenOnlyFromTheNext)
{
    // The change ties both products to epoch 1: the salve is missing at index 1 and appears at 2,
    // and the axe leaves index 1, where the unchanged records put it.
    const Village v({.retouches = R"({"forge": {"produce": [{"age": 1, "gainItem": {"axe": 1, "salve": 1}}]}})"});
    const Catalogues& c = v.ia.catalogues();
    EXPECT_THAT(c.objetsEpoques[1], IsEmpty());
    EXPECT_THAT(ids(c.objetsEpoques[2]), ElementsAre("salve"));
    EXPECT_THAT(c.objetsArmesContactEpoques[1], IsEmpty());
}

TEST(Catalogues, AmmunitionIsWhatAWeaponFiresOrWhatRestoresItsCost)
{
    const Village v({.retouches = R"({
        "bolts": {"type": "item", "category": "arrows", "age": 2},
        "ale": {"type": "item", "category": "edible", "use": {"costPrimaryCharacteristic": {"health": 1},
                "gainPrimaryCharacteristic": {"stamina": {"attack": 1}}}}})"});
    const Catalogues& c = v.ia.catalogues();
    EXPECT_THAT(ids(c.munitionsEpoques[1]["bow"]), ElementsAre("arrows"));
    EXPECT_THAT(ids(c.munitionsEpoques[2]["bow"]), ElementsAre("arrows", "bolts"));
    // Tonic and ale already restore stamina at index 0, as consommablesEpoques shows, yet the
    // sling has no ammunition there and gets both at index 1, where it first appears as a weapon.
    EXPECT_THAT(c.munitionsEpoques[0]["sling"], IsEmpty());
    EXPECT_THAT(ids(c.munitionsEpoques[1]["sling"]), ElementsAre("tonic", "ale"));
    EXPECT_THAT(ids(c.consommablesEpoques[0]["stamina"]), ElementsAre("tonic", "ale"));
    EXPECT_THAT(ids(c.objetsCarac["stamina"]), ElementsAre("tonic")) << "ale has a price, so it is not drunk unasked";
}

TEST(Catalogues, ProducersIncludeRemainsAndLeaveOutTradesAndMissingRecords)
{
    // The market sells for coin, which is disabled as a raw material. Wood can be had from a tree,
    // so the market is left out for it, while salt has no other producer and keeps it. "forbidden"
    // has no record.
    const Village v({.retouches = R"({
        "coin": {"disableRawMaterial": true},
        "silk": {"type": "ressource", "maxQuantity": {"work": 1}},
        "salt": {"type": "ressource", "maxQuantity": {"work": 1}},
        "deer": {"build": {}, "death": {"build": {"name": "bush"}}},
        "pony": {"build": {}, "death": {"build": {"name": "forbidden"}}},
        "market": {"type": "workshop", "produce": [
            {"costRessource": {"coin": 1}, "gainRessource": {"wood": 1, "silk": 1, "salt": 1, "forbidden": 1}},
            {"costRessource": {"coin": 2, "forbidden": 1, "berry": 1}, "gainRessource": {"silk": 1}}]}})"});
    const Catalogues& c = v.ia.catalogues();
    // The deer counts as a source of berries because its death leaves a bush. The pony's remains
    // name a record that does not exist, so it adds nothing.
    EXPECT_THAT(ids(c.persoRessource["berry"]), ElementsAre("bush/0", "deer/0"));
    EXPECT_THAT(ids(c.persoRessource["wood"]), ElementsAre("tree/0"));
    EXPECT_THAT(ids(c.persoRessource["salt"]), ElementsAre("market/0")) << "the only way to get it";
    EXPECT_THAT(c.persoRessource["silk"], IsEmpty());
    EXPECT_THAT(c.persoRessource["forbidden"], IsEmpty());
    // Of the three costs of the second trade, coin is disabled and "forbidden" has no record,
    // which leaves the berry.
    EXPECT_THAT(ids(c.matieresPremieres["silk"]), ElementsAre("berry"));
    EXPECT_TRUE(c.exige_matieres("plank"));
    EXPECT_FALSE(c.exige_matieres("wood"));
}

} // namespace
} // namespace tarvel::jeuModele
