/*
 * Writes and reads the opening of a world file in a fixed order: version, configuration section as
 * JSON text, then ground section. `lire` mirrors `ecrire` step by step and stops at the first part
 * that does not fit, so a change of order or type must be made in both.
 */
#include "tarvel/messages/EnTeteMonde.h"

#include "tarvel/Plateforme.h"

#include <string_view>

namespace tarvel::messages {

namespace {

constexpr std::string_view SECTION_CONFIG = "conf";
constexpr std::string_view SECTION_TERRAIN = "land";

} // namespace

Result<> EnTeteMonde::ecrire(ByteWriter& octets) const
{
    octets.write_i8(VERSION);
    octets.write_string(SECTION_CONFIG);
    octets.write_string(json::dump(config));
    // Checked before the ground is written, so that a failure here can be blamed on the
    // configuration text.
    if (!octets.ok()) {
        return Error{"the game configuration is too long for a world file"};
    }
    octets.write_string(SECTION_TERRAIN);
    terrain.ecrire(octets);
    return {};
}

Result<EnTeteMonde> EnTeteMonde::lire(ByteReader& octets)
{
    const int version = octets.read_i8();
    // The version is tested first: a refused one ends the read before any text is taken from
    // `octets`.
    if (!version_lisible(version) || octets.read_string() != SECTION_CONFIG) {
        return Error{"not a world file of a version this game reads"};
    }
    auto config = json::parse(octets.read_string());
    if (!config || !config->is_object()) {
        return Error{"the world's configuration cannot be read"};
    }
    if (octets.read_string() != SECTION_TERRAIN) {
        return Error{"the world has no ground"};
    }
    auto terrain = GrilleTerrain::lire(octets);
    if (!terrain) {
        return terrain.error();
    }
    return EnTeteMonde{std::move(*config), std::move(*terrain), version};
}

} // namespace tarvel::messages
