/*
 * Draws one texture as a grid of three by three cells. Source cuts are in texture pixels and
 * target cuts in units, and each source cell is drawn into the target cell of the same column and
 * row.
 */
#include "platform/display/SlicedImage.h"

#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

/// Where the three slices of one axis begin and end.
using Cuts = std::array<double, 4>;

Cuts cuts(double length, double border)
{
    // A length of 100 with a border of 10 is cut at 0, 10, 90 and 100.
    return {0, border, length - border, length};
}

Rect cell(const Cuts& columns, const Cuts& rows, int column, int row)
{
    return Rect::from_edges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

// The size starts as the texture's own in units: 60 pixels at density 2 make 30. The bounds are
// asked of `Image` by name because the override here reads `_size`, which is not yet set.
SlicedImage::SlicedImage(Texture texture, double border, double density)
    : Image(std::move(texture)), _border(border), _density(density), _size(Image::local_bounds().size() / density)
{
}

void SlicedImage::draw(Renderer& renderer, const DrawState& state)
{
    // At most half of either side, so that the cuts never cross: a corner of 20 in a frame 30 wide
    // becomes 15.
    const double corner = std::min({_border / _density, _size.x / 2, _size.y / 2});
    const Cuts columns = cuts(_size.x, corner);
    const Cuts rows = cuts(_size.y, corner);
    // The middle slice keeps at least a pixel to stretch.
    const Cuts sourceColumns = cuts(texture().width(), std::min(_border, (texture().width() - 1) / 2));
    const Cuts sourceRows = cuts(texture().height(), std::min(_border, (texture().height() - 1) / 2));

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            renderer.draw(texture().region(cell(sourceColumns, sourceRows, column, row)),
                          cell(columns, rows, column, row), color(), state);
        }
    }
}

} // namespace platform
