/*
 * Pins the bytes that messages and the world header turn into, so that a changed layout fails a
 * comparison. The record tests pass a value through octets_de, which also reads the bytes back and
 * writes them again, and compare the result with bytes spelled out by hand. The header and grid
 * tests write with ecrire, then give lire the bytes whole, cut short, under another version or
 * with impossible sizes. Reading moves a ByteReader forward, so each attempt gets a new one.
 */
#include "tarvel/messages/Formats.h"

#include "tarvel/Plateforme.h"
#include "tarvel/messages/EnTeteMonde.h"
#include "tarvel/messages/Protocole.h"

#include <gtest/gtest.h>

namespace tarvel::messages {
namespace {

/// The record's bytes. Reading them and writing the result must give them again.
template <class Message>
Bytes octets_de(const Format<Message>& format, const Message& message)
{
    ByteWriter ecrit;
    format.ecrire(ecrit, message);

    ByteReader lecteur(ecrit.bytes());
    ByteWriter recrit;
    format.ecrire(recrit, format.lire(lecteur));
    // A field that is written but not read back leaves bytes over, which at_end shows even where
    // the values look right.
    EXPECT_TRUE(lecteur.ok() && lecteur.at_end());
    EXPECT_EQ(recrit.bytes(), ecrit.bytes());
    return ecrit.take();
}

// Through the buffers that carry them, so that a buffer given another layout than the page says is seen too.
TEST(Formats, RecordsKeepTheirByteLayout)
{
    const Protocole p;
    // Integers go out with the high byte first, so 258 is 0, 0, 1, 2. A text is preceded by its
    // length in bytes, not characters: "é" counts 2.
    EXPECT_EQ(octets_de(p.creations.format(), {258, "é", true, false, true, false, true, 1, 2, 3, 4, "a", -1}),
              (Bytes{0, 0, 1, 2, 0, 2, 0xC3, 0xA9, 1, 0, 1, 0, 1, 0,   0,   0,   1,   0,
                     0, 0, 2, 0, 0, 0, 3,    0,    0, 0, 4, 0, 1, 'a', 255, 255, 255, 255}));
    EXPECT_EQ(octets_de(formats::POSITION, {1, 2, -3, 3}), (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 255, 255, 255, 253, 3}));
    EXPECT_EQ(octets_de(p.orientation.format(), {1, 3}), (Bytes{0, 0, 0, 1, 3}));
    // The offset has a single signed byte: -8 is stored as 256 - 8 = 248.
    EXPECT_EQ(octets_de(p.decalageY.format(), {1, -8}), (Bytes{0, 0, 0, 1, 248}));
    EXPECT_EQ(octets_de(p.actualiserEtape.format(), {1, -8}), (Bytes{0, 0, 0, 1, 248}));
    // The angle is a 32-bit IEEE float, high byte first, so -2 is C0 00 00 00 and not an integer's
    // 255, 255, 255, 254.
    EXPECT_EQ(octets_de(p.rotation.format(), {1, -2}), (Bytes{0, 0, 0, 1, 0xC0, 0, 0, 0}));
    EXPECT_EQ(octets_de(p.actualiserVie.format(), {1, 0.5}), (Bytes{0, 0, 0, 1, 0x3F, 0, 0, 0}));
    EXPECT_EQ(octets_de(p.couleur.format(), {1, -1}), (Bytes{0, 0, 0, 1, 4, 255, 255, 255, 255}));
    EXPECT_EQ(octets_de(p.actualiserBulle.format(), {1, "hi"}), (Bytes{0, 0, 0, 1, 0, 2, 'h', 'i'}));
    EXPECT_EQ(octets_de(p.animer.format(), {1, "hi"}), (Bytes{0, 0, 0, 1, 0, 2, 'h', 'i'}));
    EXPECT_EQ(octets_de(p.monture.format(), {1, "hi"}), (Bytes{0, 0, 0, 1, 0, 2, 'h', 'i'}));
    EXPECT_EQ(octets_de(p.actualiserFantome.format(), {1, true}), (Bytes{0, 0, 0, 1, 1}));
    EXPECT_EQ(octets_de(p.actualiserVisible.format(), {1, false}), (Bytes{0, 0, 0, 1, 0}));
    EXPECT_EQ(octets_de(p.detruire.format(), {-2}), (Bytes{255, 255, 255, 254}));
    EXPECT_EQ(octets_de(p.effets.format(), {1, 2, "fx", 0.25, 3, -7, 2, 4}),
              (Bytes{0,    0,    0, 1, 0,   0,   0,   2,    0,    2, 'f', 'x', 0x3E, 0x80, 0, 0,
                     0x40, 0x40, 0, 0, 255, 255, 255, 0xF9, 0x40, 0, 0,   0,   0x40, 0x80, 0, 0}));
}

TEST(Formats, AnAppearanceTellsNoTintFromColourZero)
{
    // Colour 0 and no colour stand side by side, so a format that used 0 to mean "none" would fail
    // the comparison.
    const Apparence apparence{{2, 0}, {-1, std::nullopt}, {0, 0xFF8800}};
    const Bytes octets = octets_de(formats::APPARENCE, {7, apparence});
    ByteReader lecteur(octets);
    EXPECT_EQ(formats::APPARENCE.lire(lecteur).apparence, apparence);

    for (const char* invalide : {"null", R"({"f":1})", "[3]", R"([{"c":1}])", R"([{"f":1,"c":"red"}])"}) {
        EXPECT_FALSE(apparence_de_json(Json::parse(invalide))) << invalide;
    }
}

TEST(EnTeteMonde, ReadsWhatItWroteAndRefusesEveryShorterFile)
{
    const EnTeteMonde enTete{Json::parse(R"({"z":1,"a":"é"})"), {2, 1, {1, 0}}};
    ByteWriter octets;
    ASSERT_TRUE(enTete.ecrire(octets));

    ByteReader lecteur(octets.bytes());
    const auto relu = EnTeteMonde::lire(lecteur);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->config, enTete.config);
    EXPECT_EQ(relu->terrain, enTete.terrain);
    EXPECT_TRUE(lecteur.at_end());

    // Every strict prefix is tried, the empty one included, so each field of the header is cut at
    // some point.
    for (std::size_t taille = 0; taille < octets.size(); ++taille) {
        ByteReader tronque(ByteSpan(octets.bytes()).first(taille));
        EXPECT_FALSE(EnTeteMonde::lire(tronque)) << taille;
    }
}

TEST(EnTeteMonde, ReadsEveryVersionFromTheFirstToTheNewest)
{
    ByteWriter octets;
    const EnTeteMonde enTete{Json::object(), {1, 1, {0}}};
    ASSERT_TRUE(enTete.ecrire(octets));
    // The loop below overwrites byte 0 to change the version, which only works while the version
    // is the first byte.
    ASSERT_EQ(octets.bytes().at(0), EnTeteMonde::VERSION);
    for (int version = EnTeteMonde::PREMIERE_VERSION - 1; version <= EnTeteMonde::VERSION + 1; ++version) {
        Bytes fichier = octets.bytes();
        fichier[0] = static_cast<std::uint8_t>(version);
        ByteReader lecteur(fichier);
        const auto lu = EnTeteMonde::lire(lecteur);
        ASSERT_EQ(lu.ok(), EnTeteMonde::version_lisible(version)) << version;
        EXPECT_TRUE(!lu || lu->version == version) << version;
    }
    EXPECT_FALSE(EnTeteMonde::version_lisible(0));
    EXPECT_FALSE(EnTeteMonde::version_lisible(EnTeteMonde::VERSION + 1));
}

TEST(GrilleTerrain, RefusesImpossibleSizes)
{
    // Each pair defeats a simpler check: 0 x 4 has no cells, -2 x -2 gives 4, the very number of
    // cells supplied, and 65536 x 65536 is 2^32, which wraps to 0 in 32 bits.
    for (const auto& [largeur, hauteur] : {std::pair{0, 4}, {-2, -2}, {65536, 65536}}) {
        ByteWriter octets;
        GrilleTerrain{largeur, hauteur, {0, 0, 0, 0}}.ecrire(octets);
        ByteReader lecteur(octets.bytes());
        EXPECT_FALSE(GrilleTerrain::lire(lecteur)) << largeur;
    }
}

} // namespace
} // namespace tarvel::messages
