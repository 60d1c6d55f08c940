#pragma once

#include "platform/core/Result.h"
#include "platform/graphics/ChangeMark.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/DrawState.h"
#include "platform/graphics/QuadQueue.h"
#include "platform/graphics/RenderStats.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/TexturePool.h"

#include <memory>

namespace platform {

class QuadProgram;

/// Draws textured quads with OpenGL ES 3. A frame is queued whole, new pictures being uploaded on the way, and only
/// then submitted, so the device never waits in the middle of it. The context must outlive the renderer.
class Renderer {
public:
    /// Needs a current context.
    static Result<std::unique_ptr<Renderer>> create();

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Starts a frame of that many pixels and returns the state to draw its root with. The pictures that it draws and
    /// whose pixels may change afterwards raise `shownOn` when they do.
    DrawState begin(int width, int height, std::weak_ptr<ChangeMark> shownOn = {});
    /// Stretches `texture` over `target`, multiplied by `color`. What cannot be seen is neither uploaded nor drawn.
    void draw(const Texture& texture, const Rect& target, Rgb color, const DrawState& state);
    void fill(const Rect& target, Rgb color, const DrawState& state);
    /// Clears the bound framebuffer to black and draws the frame into it.
    void end();

    /// Of the last frame.
    const RenderStats& stats() const { return _stats; }

private:
    Renderer(std::unique_ptr<QuadProgram> plain, std::unique_ptr<QuadProgram> filtered);

    void upload_geometry();

    std::unique_ptr<QuadProgram> _plain;
    std::unique_ptr<QuadProgram> _filtered;
    TexturePool _textures;
    Texture _white;
    QuadQueue _queue;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _indexedQuads = 0;
    Vec2 _frameSize;
    std::weak_ptr<ChangeMark> _shownOn;
    RenderStats _stats;
};

} // namespace platform
