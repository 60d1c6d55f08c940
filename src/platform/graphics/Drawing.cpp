/*
 * Builds vector outlines segment by segment and collects them, with their paints, into drawings.
 * The shape helpers come down to the same few verbs: a circle is a rectangle whose corners meet,
 * and a polygon is a closed polyline. Each segment stores three points whatever its verb, so
 * bounds can treat them all alike.
 */
#include "platform/graphics/Drawing.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// How far along its tangents the control points of a quarter circle lie, for a radius of 1.
constexpr double QUARTER_CIRCLE_HANDLE = 0.5522847498;

// Draws the straight edge up to the corner as well, so four calls in a row make the whole outline.
void round_corner(Path& path, Vec2 from, Vec2 corner, Vec2 to)
{
    path.line_to(from);
    path.curve_to(from + (corner - from) * QUARTER_CIRCLE_HANDLE, to + (corner - to) * QUARTER_CIRCLE_HANDLE, to);
}

} // namespace

Path Path::rectangle(const Rect& area, double cornerRadius)
{
    const double left = area.x;
    const double top = area.y;
    const double right = area.right();
    const double bottom = area.bottom();
    // Limits the radius so that two corners never overlap: 100 on an area of 40 by 20 becomes 10.
    // Zero or less falls through to the plain polygon.
    const double r = std::min({cornerRadius, area.width / 2, area.height / 2});
    if (r <= 0)
        return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});

    Path path;
    path.move_to({left + r, top});
    round_corner(path, {right - r, top}, {right, top}, {right, top + r});
    round_corner(path, {right, bottom - r}, {right, bottom}, {right - r, bottom});
    round_corner(path, {left + r, bottom}, {left, bottom}, {left, bottom - r});
    round_corner(path, {left, top + r}, {left, top}, {left + r, top});
    return path.close();
}

Path Path::circle(Vec2 centre, double radius)
{
    return rectangle({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius);
}

Path Path::polyline(std::initializer_list<Vec2> points)
{
    Path path;
    for (const Vec2 point : points)
        path._segments.push_back({path._segments.empty() ? Verb::MOVE : Verb::LINE, {point, point, point}});
    return path;
}

Path Path::polygon(std::initializer_list<Vec2> points)
{
    return polyline(points).close();
}

Path& Path::move_to(Vec2 point)
{
    _segments.push_back({Verb::MOVE, {point, point, point}});
    return *this;
}

Path& Path::line_to(Vec2 point)
{
    _segments.push_back({Verb::LINE, {point, point, point}});
    return *this;
}

Path& Path::curve_to(Vec2 control1, Vec2 control2, Vec2 point)
{
    _segments.push_back({Verb::CURVE, {control1, control2, point}});
    return *this;
}

Path& Path::close()
{
    // Closing repeats the last points, which leaves the bounds unchanged. An empty path stays
    // empty, so closing before the first move is harmless.
    if (!_segments.empty())
        _segments.push_back({Verb::CLOSE, _segments.back().points});
    return *this;
}

Rect Path::bounds() const
{
    if (_segments.empty())
        return {};
    // Starts from a point of the path, because starting from zero would stretch the box to the
    // origin.
    Vec2 low = _segments.front().points[0];
    Vec2 high = low;
    for (const Segment& segment : _segments) {
        for (const Vec2 point : segment.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Drawing& Drawing::fill(Path path, const Paint& paint)
{
    _figures.push_back({std::move(path), paint, 0});
    return *this;
}

Drawing& Drawing::stroke(Path path, double width, const Paint& paint)
{
    // A width of 0 marks a filled figure, so a stroke without width must be dropped or it would be
    // painted as a fill.
    if (width > 0)
        _figures.push_back({std::move(path), paint, width});
    return *this;
}

Rect Drawing::bounds() const
{
    std::optional<Rect> all;
    for (const Figure& figure : _figures) {
        // Half of a stroke's width lies on either side of its path.
        const Rect painted = figure.path.bounds().inflated(figure.strokeWidth / 2, figure.strokeWidth / 2);
        all = all ? all->united(painted) : painted;
    }
    return all.value_or(Rect{});
}

} // namespace platform
