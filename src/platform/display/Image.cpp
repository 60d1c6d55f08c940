/*
 * Draws the texture over the image's own bounds, tinted with its colour.
 */
#include "platform/display/Image.h"

#include "platform/graphics/Renderer.h"

namespace platform {

void Image::draw(Renderer& renderer, const DrawState& state)
{
    renderer.draw(_texture, local_bounds(), _color, state);
}

} // namespace platform
