#pragma once

#include "platform/display/Image.h"

namespace platform {

/// A frame of any size cut from one texture: the corners keep their shape, the edges and the middle stretch.
class SlicedImage : public Image {
public:
    /// `border` is the size of a corner in pixels of the texture, which holds `density` pixels for each unit.
    SlicedImage(Texture texture, double border, double density = 1);

    void set_width(double width) override { _size.x = width; }
    void set_height(double height) override { _size.y = height; }
    Rect local_bounds() const override { return {0, 0, _size.x, _size.y}; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    double _border;
    double _density;
    Vec2 _size;
};

} // namespace platform
