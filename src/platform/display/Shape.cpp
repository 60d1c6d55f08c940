/*
 * Paints a vector drawing into a texture and reuses it until another density is called for. Each
 * draw derives the density from the transform's magnification, and paint records both the pixels
 * and the area they cover.
 */
#include "platform/display/Shape.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

/// Densities go up in steps of this many to the doubling, so that a zoom does not repaint at every frame.
constexpr double STEPS_PER_OCTAVE = 2;
// The longest side in pixels; a shape shown larger than this is stretched from the capped texture.
constexpr double MAX_PAINTED_SIDE = 2040;

} // namespace

Shape::Shape(Drawing drawing)
{
    set_drawing(std::move(drawing));
}

void Shape::set_drawing(Drawing drawing)
{
    _drawing = std::move(drawing);
    _bounds = _drawing.bounds();
    // Marks the painted texture as out of date, so that the next draw that shows the shape paints
    // it anew.
    _density = 0;
    changed();
}

void Shape::draw(Renderer& renderer, const DrawState& state)
{
    if (!state.shows(_bounds))
        return;
    // Rounds up to the next half octave: magnification 1.3 gives one step, a density of about
    // 1.41. The small subtraction keeps rounding noise at an exact step, such as 2, from reaching
    // the next one.
    const double steps = std::ceil(std::log2(state.transform.magnification()) * STEPS_PER_OCTAVE - 1e-6);
    const double density =
        std::min(std::exp2(steps / STEPS_PER_OCTAVE), MAX_PAINTED_SIDE / std::max(_bounds.width, _bounds.height));
    if (density != _density)
        paint(density);
    renderer.draw(_painted, _paintedArea, WHITE, state);
}

void Shape::paint(double density)
{
    const Rect scaled = Transform::scaling(density).apply(_bounds);
    // Grows outwards to whole pixels so that no edge is cut: at density 2, a span from 0.3 to 10.2
    // becomes pixels 0 to 21, drawn back over 0 to 10.5 units.
    const Rect pixels = Rect::from_edges(std::floor(scaled.x), std::floor(scaled.y), std::ceil(scaled.right()),
                                         std::ceil(scaled.bottom()));
    Bitmap bitmap(to_int(pixels.width), to_int(pixels.height));
    bitmap.draw(_drawing, {density, 0, 0, density, -pixels.x, -pixels.y});

    _painted = Texture(std::move(bitmap));
    _paintedArea = Transform::scaling(1 / density).apply(pixels);
    _density = density;
}

} // namespace platform
