#pragma once

#include "platform/core/Geometry.h"
#include "platform/graphics/Color.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace platform {

/// An outline made of straight and curved segments.
class Path {
public:
    enum class Verb { MOVE, LINE, CURVE, CLOSE };

    struct Segment {
        Verb verb;
        /// Two control points, then the end point. Only curves have control points apart from their end.
        std::array<Vec2, 3> points;
    };

    static Path rectangle(const Rect& area, double cornerRadius = 0);
    static Path circle(Vec2 centre, double radius);
    static Path polyline(std::initializer_list<Vec2> points);
    static Path polygon(std::initializer_list<Vec2> points);

    Path& move_to(Vec2 point);
    Path& line_to(Vec2 point);
    Path& curve_to(Vec2 control1, Vec2 control2, Vec2 point);
    Path& close();

    const std::vector<Segment>& segments() const { return _segments; }
    /// A rectangle that holds the whole path, control points included.
    Rect bounds() const;

private:
    std::vector<Segment> _segments;
};

/// A flat colour, or a gradient from the top of a figure to its bottom.
struct Paint {
    Rgb color = BLACK;
    double alpha = 1;
    std::optional<Rgb> bottomColor = {};
};

/// A vector picture: filled and stroked paths, painted in the order in which they were added.
/// `Bitmap::draw` turns one into pixels and `Shape` shows one on the stage.
class Drawing {
public:
    struct Figure {
        Path path;
        Paint paint;
        /// 0 for a filled figure.
        double strokeWidth = 0;
    };

    Drawing& fill(Path path, const Paint& paint);
    /// The line is centred on the path, with round joins and ends.
    Drawing& stroke(Path path, double width, const Paint& paint);

    const std::vector<Figure>& figures() const { return _figures; }
    /// A rectangle that holds everything painted.
    Rect bounds() const;

private:
    std::vector<Figure> _figures;
};

} // namespace platform
