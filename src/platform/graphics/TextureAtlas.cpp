/*
 * Cuts one texture into named regions. The static parser turns an XML description into a layout,
 * which the constructor pairs with a picture; lookups by name or prefix then scan that layout in
 * order and return regions of the one texture.
 */
#include "platform/graphics/TextureAtlas.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace platform {

TextureAtlas::TextureAtlas(Texture texture, AtlasLayout layout)
    : _texture(std::move(texture)), _layout(std::move(layout))
{
}

Result<AtlasLayout> TextureAtlas::parse_layout(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        return Error{fmt::format("damaged atlas description ({})", parsed.description())};
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root)
        return Error{"not an atlas description"};

    AtlasLayout layout;
    for (const pugi::xml_node node : root.children("SubTexture")) {
        const auto number = [&](const char* key) { return node.attribute(key).as_double(); };
        AtlasRegion region{node.attribute("name").value(),
                           {number("x"), number("y"), number("width"), number("height")}};
        // Written as a negated conjunction so that a NaN size is refused too. A missing attribute
        // reads as 0, so a region without a width fails here, while one without x simply starts at
        // 0. After two accepted regions, a bad third is reported as 3.
        if (region.name.empty() || !(region.area.width > 0 && region.area.height > 0))
            return Error{fmt::format("atlas region {} has no name or no size", layout.size() + 1)};
        layout.push_back(std::move(region));
    }
    return layout;
}

Texture TextureAtlas::texture(std::string_view name) const
{
    // When a name occurs twice, the first region wins.
    const auto region = std::ranges::find(_layout, name, &AtlasRegion::name);
    return region == _layout.end() ? Texture{} : _texture.region(region->area);
}

std::vector<Texture> TextureAtlas::textures(std::string_view prefix) const
{
    std::vector<Texture> result;
    for (const AtlasRegion& region : _layout) {
        if (region.name.starts_with(prefix))
            result.push_back(_texture.region(region.area));
    }
    return result;
}

} // namespace platform
