#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Result.h"
#include "platform/graphics/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AtlasRegion {
    std::string name;
    Rect area;
};

/// How a picture is cut up. One layout can serve every picture of the same shape.
using AtlasLayout = std::vector<AtlasRegion>;

/// A texture whose regions have names.
class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(Texture texture, AtlasLayout layout);

    /// Reads `<TextureAtlas><SubTexture name="" x="" y="" width="" height=""/>...</TextureAtlas>`.
    static Result<AtlasLayout> parse_layout(std::string_view xml);

    /// The null texture when no region has that name.
    Texture texture(std::string_view name) const;
    /// The regions whose names start with `prefix`, in the layout's order: the frames of an animation.
    std::vector<Texture> textures(std::string_view prefix = {}) const;

    const AtlasLayout& layout() const { return _layout; }

private:
    Texture _texture;
    AtlasLayout _layout;
};

} // namespace platform
