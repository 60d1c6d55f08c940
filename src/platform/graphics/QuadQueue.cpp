/*
 * Turns a textured rectangle into quads in frame pixels and files them under a batch. Corners are
 * transformed first, then cut against the clip together with their texel positions, so clipping
 * needs no device state and breaks no batch. The batch is chosen before the vertices are pushed,
 * because a new batch takes the current quad count as its first quad.
 */
#include "platform/graphics/QuadQueue.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct Corner {
    Vec2 position;
    Vec2 texel;
};

/// A convex polygon: a quad gains at most one corner from each edge of a clip.
struct Polygon {
    // Four corners of the quad plus one for each of the four clip edges.
    std::array<Corner, 8> corners;
    int size = 0;

    void add(const Corner& corner)
    {
        if (size < static_cast<int>(corners.size()))
            corners[size++] = corner;
    }

    /// Keeps the side on which `depth`, a signed distance to the cutting line, is positive.
    template <class Depth>
    void cut(Depth depth)
    {
        Polygon kept;
        for (int i = 0; i < size; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % size];
            const double fromDepth = depth(from.position);
            const double toDepth = depth(to.position);
            if (fromDepth >= 0)
                kept.add(from);
            // A corner exactly on the line has depth 0 and was kept above, so the strict test does
            // not add it twice. Depths 3 and -1 cross at t = 3 / 4.
            if (fromDepth * toDepth < 0) {
                const double t = fromDepth / (fromDepth - toDepth);
                kept.add({from.position + (to.position - from.position) * t, from.texel + (to.texel - from.texel) * t});
            }
        }
        *this = kept;
    }

    void clip(const Rect& area)
    {
        const auto inside = [&](const Corner& corner) { return area.contains(corner.position); };
        // The shape is convex, so with all corners inside the cuts would change nothing.
        if (std::all_of(corners.begin(), corners.begin() + size, inside))
            return;
        cut([&](Vec2 point) { return point.x - area.x; });
        cut([&](Vec2 point) { return area.right() - point.x; });
        cut([&](Vec2 point) { return point.y - area.y; });
        cut([&](Vec2 point) { return area.bottom() - point.y; });
    }
};

// Red ends up in the lowest byte and alpha in the highest. `alpha` must lie within 0 to 1, or a
// channel spills into the next one. White at 0.5 gives 127.5 + 0.5 = 128 per channel, hence
// 0x80808080.
std::uint32_t vertex_color(Rgb color, double alpha)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every quad.
    const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value * alpha + 0.5); };
    return channel(0xFF) << 24 | channel(blue_of(color)) << 16 | channel(green_of(color)) << 8 | channel(red_of(color));
}

} // namespace

void QuadQueue::add(const TexturePage& page, const Rect& source, const Rect& target, Rgb color, const DrawState& state)
{
    const Transform& toFrame = state.transform;
    Polygon polygon;
    polygon.add({toFrame.apply(Vec2{target.x, target.y}), {source.x, source.y}});
    polygon.add({toFrame.apply(Vec2{target.right(), target.y}), {source.right(), source.y}});
    polygon.add({toFrame.apply(Vec2{target.right(), target.bottom()}), {source.right(), source.bottom()}});
    polygon.add({toFrame.apply(Vec2{target.x, target.bottom()}), {source.x, source.bottom()}});
    polygon.clip(state.clip);

    const auto matrix = static_cast<float>(select_batch(page, state));
    const std::uint32_t packedColor = vertex_color(color, state.alpha);
    // A fan of quads around the first corner; an odd corner out is doubled.
    for (int next = 1; next + 1 < polygon.size; next += 2) {
        // Five corners give 0, 1, 2, 3 and then 0, 3, 4, 4, whose second triangle has no area.
        // Fewer than three corners give nothing.
        for (const int i : {0, next, next + 1, std::min(next + 2, polygon.size - 1)}) {
            const auto& [position, texel] = polygon.corners[i];
            _vertices.push_back({static_cast<float>(position.x), static_cast<float>(position.y),
                                 static_cast<float>(texel.x), static_cast<float>(texel.y), packedColor, matrix});
        }
        ++_batches.back().quadCount;
    }
}

void QuadQueue::clear()
{
    _vertices.clear();
    _batches.clear();
}

/// Makes the last batch one that can take the quad, and returns the index of the quad's colour matrix in it.
int QuadQueue::select_batch(const TexturePage& page, const DrawState& state)
{
    if (_batches.empty() || _batches.back().page != &page || _batches.back().blend != state.blend)
        _batches.push_back({&page, state.blend, quad_count(), 0, {}});
    // Index 0 stays right even if a later quad brings matrices into this batch, because the
    // identity is then put in first.
    if (!state.colorMatrix)
        return 0;

    const std::vector<ColorMatrix>& known = _batches.back().matrices;
    if (const auto found = std::ranges::find(known, *state.colorMatrix); found != known.end())
        return static_cast<int>(found - known.begin());
    if (known.size() == MAX_MATRICES)
        _batches.push_back({&page, state.blend, quad_count(), 0, {}});

    // Fetched anew, since adding a batch may move the others and leave `known` dangling.
    std::vector<ColorMatrix>& matrices = _batches.back().matrices;
    if (matrices.empty())
        matrices.emplace_back();
    matrices.push_back(*state.colorMatrix);
    return static_cast<int>(matrices.size()) - 1;
}

} // namespace platform
