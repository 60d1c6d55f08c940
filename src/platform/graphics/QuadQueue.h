#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/ColorMatrix.h"
#include "platform/graphics/DrawState.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct TexturePage;

/// The geometry of one frame, in drawing order, cut into as few batches as possible. Tints, colour matrices and clips
/// travel with the vertices, so only a change of page or of blend mode starts a new batch.
class QuadQueue {
public:
    /// Colour matrices per batch, the identity included.
    static constexpr int MAX_MATRICES = 32;

    struct Vertex {
        /// Pixels of the frame.
        float x;
        float y;
        /// Pixels of the page, which stay right if the page grows during the frame.
        float u;
        float v;
        /// Premultiplied, in the device's byte order.
        std::uint32_t color;
        float matrix;
    };

    struct Batch {
        const TexturePage* page;
        BlendMode blend;
        int firstQuad;
        int quadCount;
        /// Empty while no quad of the batch is filtered; else the identity comes first.
        std::vector<ColorMatrix> matrices;
    };

    /// Queues the `source` area of a page, stretched over `target`.
    void add(const TexturePage& page, const Rect& source, const Rect& target, Rgb color, const DrawState& state);
    void clear();

    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Batch> batches() const { return _batches; }
    int quad_count() const { return static_cast<int>(_vertices.size() / 4); }

private:
    int select_batch(const TexturePage& page, const DrawState& state);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace platform
