#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Transform scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle that holds the image of `area`.
    Rect apply(const Rect& area) const;

    /// The map that applies `inner` first, then this one.
    Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// False for a map that flattens the plane, such as a scale of 0.
    bool invertible() const { return a * d - b * c != 0; }
    /// The way back; a map that is not invertible gives the identity.
    Transform inverse() const;
    /// By how much lengths grow along the most stretched axis.
    double magnification() const;
};

} // namespace platform
