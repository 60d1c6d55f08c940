/*
 * Plane geometry on doubles: a vector, and a rectangle kept as its top left corner and size. Both
 * are plain values, and apart from `+=` and `-=` their operations return new ones. Overlap and
 * union are worked out on edges and turned back into a size by `from_edges`.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// A point or a displacement; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length_squared() const { return x * x + y * y; }
    double length() const { return std::sqrt(length_squared()); }
    // In radians. As y grows downwards, a positive angle turns clockwise on screen: {0, 1} points
    // down and gives half of pi.
    double angle() const { return std::atan2(y, x); }

    static Vec2 polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

    // Compares exactly, so results that differ by rounding are unequal.
    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline double distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

/// An upright rectangle. Its left and top edges belong to it; its right and bottom edges do not.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Edges in the wrong order give a negative size, which `empty` reports; `intersection` relies
    // on this.
    static constexpr Rect from_edges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    // Negative amounts shrink it: a width of 8 with a `dx` of -5 becomes -2, which is empty.
    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    constexpr Rect intersection(const Rect& other) const
    {
        const Rect common = from_edges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                       std::min(bottom(), other.bottom()));
        // Rectangles that only touch share nothing: x from 0 to 10 and from 10 to 15 leave a width
        // of 0. Every empty result becomes the same zero rectangle.
        return common.empty() ? Rect{} : common;
    }

    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const
    {
        // An empty rectangle counts by its edges as well: a zero one stretches the result to the
        // origin.
        return from_edges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                          std::max(bottom(), other.bottom()));
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
