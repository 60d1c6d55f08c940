#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

struct TexturePage;
struct TextureSource;

/// Owns the textures of the graphics device. Nearly every picture goes onto one shared page, which grows as needed;
/// only backdrops, very large pictures and compressed ones get a page of their own.
class TexturePool {
public:
    TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;
    ~TexturePool();

    /// Moves the pixels of `source` onto a page.
    void upload(TextureSource& source);
    /// Sends the parts that `source`, already on its page, holds.
    void send_parts(TextureSource& source);
    /// Takes back the room of the pictures that are gone. To be called between frames.
    void collect();

    /// The size of all pages, counted as uncompressed.
    std::size_t bytes() const;

private:
    bool belongs_on_shared_page(const TextureSource& source) const;
    void upload_alone(TextureSource& source);
    void upload_shared(TextureSource& source);
    bool reserve(TextureSource& source, const std::shared_ptr<TexturePage>& page) const;

    int _maxSide = 0;
    int _sharedWidth = 0;
    std::vector<std::shared_ptr<TexturePage>> _pages;
};

} // namespace platform
