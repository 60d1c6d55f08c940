#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/Shape.h"

namespace platform {

/// Shows one of a theme's skins, and draws it again only when its size or state changes. It takes no touches.
class SkinShape : public Shape {
public:
    SkinShape(const Theme& theme, Skin skin);

    Skin skin() const { return _skin; }
    void show(const Rect& area, const SkinState& state = {});

private:
    const Theme& _theme;
    Skin _skin;
    SkinState _state;
    Vec2 _size;
};

} // namespace platform
