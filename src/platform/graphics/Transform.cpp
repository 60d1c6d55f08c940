/*
 * Works out the bounds of a mapped rectangle, the inverse of an affine map and its stretch.
 */
#include "platform/graphics/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect Transform::apply(const Rect& area) const
{
    const Vec2 corner = apply(Vec2{area.x, area.y});
    const Vec2 across{a * area.width, b * area.width};
    const Vec2 down{c * area.height, d * area.height};
    // Negative edge components pull the corner back: scaling by -1 takes x = 5, width 10 to a
    // corner at -5 and an edge of -10, hence x = -15, width 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::inverse() const
{
    if (!invertible())
        return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Transform::magnification() const
{
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

} // namespace platform
