/*
 * Gathers the quads of a frame and hands them to OpenGL in one go. A frame is one call of begin,
 * any number of draws and fills, then end: begin empties the queue and sets the frame size, draw
 * uploads what is new and queues, and end sends the vertices and issues one call per batch. The
 * statistics build up along the way and stay readable until the next begin.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/QuadProgram.h"
#include "platform/graphics/TextureSource.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

constexpr int INDICES_PER_QUAD = 6;

const void* buffer_offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes an offset.
}

void describe_attribute(GLuint attribute, int size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalized, so colour bytes of 0 to 255 reach the shader as 0 to
    // 1.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(QuadQueue::Vertex), buffer_offset(offset));
}

void select_blend(BlendMode blend)
{
    if (blend == BlendMode::NONE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added unscaled. Multiplying gives source * frame
    // + frame * (1 - alpha): 0.25 at alpha 0.5 over 0.8 makes 0.2 + 0.4 = 0.6, and a transparent
    // source changes nothing.
    glBlendFunc(blend == BlendMode::MULTIPLY ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// True when each pixel of `area` lands exactly on one pixel of the frame, so that smoothing reads nothing else.
bool is_pixel_exact(const Rect& area, const Rect& target, const Transform& transform)
{
    constexpr double TOLERANCE = 1e-3;
    const auto near = [](double first, double second) { return std::abs(first - second) < TOLERANCE; };
    const Rect box = transform.apply(target);
    return transform.b == 0 && near(box.width, area.width) && near(box.height, area.height) &&
           near(box.x, std::round(box.x)) && near(box.y, std::round(box.y));
}

/// Pulls in by half a pixel the edges that `area` shares with other regions of the same picture.
Rect away_from_neighbours(const Rect& area, const TextureSource& source)
{
    // Never more than half the side, so a region one pixel wide shrinks to its centre line instead
    // of turning inside out. In a picture 128 wide, a region at 32 of width 32 becomes 32.5 and
    // 31.
    const double insetX = std::min(0.5, area.width / 2);
    const double insetY = std::min(0.5, area.height / 2);
    const double left = area.x > 0 ? insetX : 0;
    const double top = area.y > 0 ? insetY : 0;
    const double right = area.right() < source.width ? insetX : 0;
    const double bottom = area.bottom() < source.height ? insetY : 0;
    return {area.x + left, area.y + top, area.width - left - right, area.height - top - bottom};
}

} // namespace

Result<std::unique_ptr<Renderer>> Renderer::create()
{
    auto plain = QuadProgram::create(QuadProgram::Kind::PLAIN);
    if (!plain)
        return plain.error();
    auto filtered = QuadProgram::create(QuadProgram::Kind::FILTERED);
    if (!filtered)
        return filtered.error();
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<Renderer>(new Renderer(std::move(*plain), std::move(*filtered)));
}

Renderer::Renderer(std::unique_ptr<QuadProgram> plain, std::unique_ptr<QuadProgram> filtered)
    : _plain(std::move(plain)), _filtered(std::move(filtered)), _white(Bitmap(1, 1, opaque(WHITE)))
{
    using Vertex = QuadQueue::Vertex;
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Bound first, because the vertex array records the index buffer and the attribute layout set
    // below. Each attribute also remembers the vertex buffer bound at that moment.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describe_attribute(QuadProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describe_attribute(QuadProgram::TEXEL, 2, GL_FLOAT, offsetof(Vertex, u));
    describe_attribute(QuadProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe_attribute(QuadProgram::MATRIX, 1, GL_FLOAT, offsetof(Vertex, matrix));
}

Renderer::~Renderer()
{
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

DrawState Renderer::begin(int width, int height, std::weak_ptr<ChangeMark> shownOn)
{
    _shownOn = std::move(shownOn);
    // The old batches point at pages they do not own, so they go before the textures are
    // collected.
    _queue.clear();
    _textures.collect();
    _stats = {};
    _frameSize = {static_cast<double>(width), static_cast<double>(height)};
    return {.clip = {0, 0, _frameSize.x, _frameSize.y}};
}

void Renderer::draw(const Texture& texture, const Rect& target, Rgb color, const DrawState& state)
{
    if (!texture || !state.shows(target))
        return;
    TextureSource& source = *texture.source();
    // Without a page the picture has not been uploaded yet. The upload has to set one, as it is
    // dereferenced below.
    if (!source.page) {
        _textures.upload(source);
        ++_stats.uploads;
    }
    if (source.inParts) {
        // Noted at each draw, so that a later replace_part raises the mark of the frame that
        // showed the picture last.
        source.shownOn = _shownOn;
        if (!source.parts.empty())
            _textures.send_parts(source);
    }

    Rect area = texture.area();
    if (!is_pixel_exact(area, target, state.transform))
        area = away_from_neighbours(area, source);
    // Only now does the area move from picture to page coordinates; the inset above compares it
    // with the size of the picture.
    area.x += source.origin.x;
    area.y += source.origin.y;
    _queue.add(*source.page, area, target, color, state);
}

void Renderer::fill(const Rect& target, Rgb color, const DrawState& state)
{
    // A white pixel multiplied by the colour gives a flat area, which goes through the same queue.
    draw(_white, target, color, state);
}

void Renderer::end()
{
    glViewport(0, 0, static_cast<GLsizei>(_frameSize.x), static_cast<GLsizei>(_frameSize.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    upload_geometry();

    for (const QuadQueue::Batch& batch : _queue.batches()) {
        // Pages with straight alpha need the larger shader even when the batch has no matrices.
        const bool filtered = !batch.matrices.empty() || batch.page->straightAlpha;
        (filtered ? _filtered : _plain)->use(batch, _frameSize);
        select_blend(batch.blend);
        glDrawElements(GL_TRIANGLES, batch.quadCount * INDICES_PER_QUAD, GL_UNSIGNED_INT,
                       buffer_offset(sizeof(GLuint) * INDICES_PER_QUAD * batch.firstQuad));
        ++_stats.drawCalls;
    }
    _stats.quads = _queue.quad_count();
    _stats.textureBytes = _textures.bytes();
}

void Renderer::upload_geometry()
{
    const auto vertices = _queue.vertices();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Replaces the whole storage, so the device may go on reading the vertices of an earlier
    // frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // The indices follow the same pattern in every frame, so they are rebuilt only when the quads
    // outnumber them.
    if (_queue.quad_count() <= _indexedQuads)
        return;

    // Doubling keeps rebuilds rare: after a frame of 100 quads, the next one comes at 201.
    _indexedQuads = 2 * _queue.quad_count();
    std::vector<GLuint> indices;
    for (int quad = 0; quad < _indexedQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2. Quad 2 gets 8, 9, 10, 8, 10, 11.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace platform
