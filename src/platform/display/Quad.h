/*
 * A plain coloured rectangle that keeps its own width and height, from which its bounds are
 * derived and its fill is drawn.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Color.h"

namespace platform {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = WHITE) : _size{width, height}, _color(color) {}

    Rgb color() const { return _color; }
    void set_color(Rgb color) { assign(_color, color); }

    // Changes the stored size itself, so the new width shows up in `local_bounds`.
    void set_width(double width) override { assign(_size.x, width); }
    void set_height(double height) override { assign(_size.y, height); }
    Rect local_bounds() const override { return {0, 0, _size.x, _size.y}; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Vec2 _size;
    Rgb _color;
};

} // namespace platform
