#pragma once

namespace platform {

/// How a picture combines with what lies beneath it.
enum class BlendMode {
    NORMAL,
    /// Replaces it, ignoring transparency: the cheapest way to draw.
    NONE,
    /// Darkens it by the picture's colour.
    MULTIPLY,
};

} // namespace platform
