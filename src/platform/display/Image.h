#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"

#include <utility>

namespace platform {

/// Shows a texture, one unit for each of its pixels. With the null texture it has no size and shows nothing.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    void set_texture(Texture texture) { assign(_texture, std::move(texture)); }

    Rgb color() const { return _color; }
    /// Multiplies the picture's colours; white leaves them alone.
    void set_color(Rgb color) { assign(_color, color); }

    Rect local_bounds() const override { return {0, 0, _texture.width(), _texture.height()}; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Texture _texture;
    Rgb _color = WHITE;
};

} // namespace platform
