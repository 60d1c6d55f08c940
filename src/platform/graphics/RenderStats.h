#pragma once

#include <cstddef>

namespace platform {

/// What a frame cost.
struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    /// Pictures sent to the graphics device during the frame.
    int uploads = 0;
    std::size_t textureBytes = 0;
};

} // namespace platform
