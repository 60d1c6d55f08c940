#pragma once

namespace platform {

class Bitmap;
class Drawing;
struct Transform;

/// Paints a vector picture, anti-aliased, over `target`.
void rasterize(Bitmap& target, const Drawing& drawing, const Transform& transform);

/// Paints a resampled picture over `target`.
void rasterize(Bitmap& target, const Bitmap& source, const Transform& transform, bool smooth);

} // namespace platform
