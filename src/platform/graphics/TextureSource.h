#pragma once

#include "platform/graphics/AreaAllocator.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ChangeMark.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

/// One texture object of the graphics device: either shared by many pictures, or the whole of a single one.
struct TexturePage {
    unsigned name = 0;
    int width = 0;
    int height = 0;
    /// Compressed files store their colours not multiplied by the opacity.
    bool straightAlpha = false;
    /// Present on shared pages.
    std::optional<AreaAllocator> allocator;
    /// Places given up since the frame began. Quads already queued may still point at them.
    std::vector<AreaAllocator::Block*> abandoned;
};

/// The pixels behind a `Texture` and its regions: in main memory until they are first drawn, on a page afterwards.
/// It never calls the graphics device itself, so it may outlive the renderer.
struct TextureSource {
    TextureSource() = default;
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;
    ~TextureSource()
    {
        if (block)
            page->abandoned.push_back(block);
    }

    int width = 0;
    int height = 0;

    Bitmap bitmap;
    std::vector<std::uint8_t> compressed;
    unsigned compressedFormat = 0;
    /// Parts still to send to the page, each with its top-left corner: a picture given in parts has no `bitmap`.
    std::vector<std::pair<Vec2, Bitmap>> parts;
    /// Made by `Texture::in_parts`, whose pixels may change after they were drawn.
    bool inParts = false;
    /// The mark of the stage that last drew the picture, raised when its pixels change.
    std::weak_ptr<ChangeMark> shownOn;

    std::shared_ptr<TexturePage> page;
    AreaAllocator::Block* block = nullptr;
    /// The picture's top-left corner on the page.
    Vec2 origin;
};

} // namespace platform
