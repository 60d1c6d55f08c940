#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Geometry.h"
#include "platform/core/Result.h"

#include <memory>

namespace platform {

class Bitmap;
struct TextureSource;

/// A picture ready to be drawn, or a rectangular region of one. A cheap handle: copies and regions share the pixels,
/// which are freed with the last of them. Making one needs no graphics device: the renderer takes the pixels over when
/// it first draws them, and packs pictures onto a shared page so that any mix of them costs a single draw call.
class Texture {
public:
    /// The null texture, which draws nothing.
    Texture() = default;
    /// Move the bitmap in when it is no longer needed. An empty one gives the null texture.
    explicit Texture(Bitmap bitmap);

    /// An opaque picture of `width` x `height` whose pixels come later, a part at a time, through `replace_part`: a
    /// large picture made over many frames then reaches the device a part at a time, never whole. Pixels not given yet
    /// are undefined.
    static Texture in_parts(int width, int height);

    /// Gives the pixels of the picture whose top-left corner is at (x, y); they reach the device when it next draws any
    /// region of this picture, and a stage that has drawn it draws again. Only for a picture made by `in_parts`, which
    /// must stay opaque.
    void replace_part(int x, int y, Bitmap pixels) const;

    /// Reads the content of a GPU-compressed texture file: ETC2, with or without alpha, in a KTX container.
    static Result<Texture> decode_compressed(ByteSpan file);

    explicit operator bool() const { return _source != nullptr; }
    double width() const { return _area.width; }
    double height() const { return _area.height; }

    /// The part of this texture that `area` covers, counted from this texture's corner and cut to its edges.
    Texture region(const Rect& area) const;

    /// Where this region lies in the whole picture.
    const Rect& area() const { return _area; }
    TextureSource* source() const { return _source.get(); }

    /// True for the same region of the same picture.
    bool operator==(const Texture&) const = default;

private:
    explicit Texture(std::shared_ptr<TextureSource> source);

    std::shared_ptr<TextureSource> _source;
    Rect _area;
};

} // namespace platform
