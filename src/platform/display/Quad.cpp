/*
 * Fills the quad's own bounds with its colour, under the given state.
 */
#include "platform/display/Quad.h"

#include "platform/graphics/Renderer.h"

namespace platform {

void Quad::draw(Renderer& renderer, const DrawState& state)
{
    renderer.fill(local_bounds(), _color, state);
}

} // namespace platform
