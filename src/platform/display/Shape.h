#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Drawing.h"
#include "platform/graphics/Texture.h"

namespace platform {

/// Shows a vector picture, sharp at any scale: `Shape(Drawing().stroke(Path::circle({}, 12), 2, {0x2D5E0D}))`.
/// It is painted again when it changes or its size on the screen changes much. For flat rectangles quads are cheaper.
class Shape : public DisplayObject {
public:
    explicit Shape(Drawing drawing = {});

    const Drawing& drawing() const { return _drawing; }
    void set_drawing(Drawing drawing);

    Rect local_bounds() const override { return _bounds; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void paint(double density);

    Drawing _drawing;
    Rect _bounds;
    Texture _painted;
    Rect _paintedArea;
    /// Pixels of `_painted` for each unit.
    double _density = 0;
};

} // namespace platform
