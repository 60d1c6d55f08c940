/*
 * Moves pictures from main memory into OpenGL textures, packing smaller ones onto shared pages and
 * giving the others a page of their own. An upload picks the route, sets the source's page and, on
 * a shared page, its block and origin, then drops the pixels held in memory. The pool and the
 * sources hold pages through shared pointers, so collecting can tell by the use count which pages
 * nobody draws from any more. The OpenGL context must be current for all of this, construction and
 * destruction included.
 */
#include "platform/graphics/TexturePool.h"

#include "platform/core/Log.h"
#include "platform/graphics/TextureSource.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace platform {

namespace {

/// Just short of a power of two, whose rows would all compete for the same cache lines in a software renderer.
constexpr int SHARED_WIDTH = 4032;
constexpr int SHARED_MAX_HEIGHT = 8192;
// Growing copies the whole page, so rows are added in large steps. A framed picture taller than
// this adds its own height instead.
constexpr int GROWTH_ROWS = 1024;
constexpr int MAX_SHARED_SIDE = 2048;
/// An opaque picture this large is a backdrop: drawn once beneath the rest, it gains nothing from sharing.
constexpr int BACKDROP_PIXELS = 768 * 768;
/// Each picture is framed by a copy of its edge, which is what smoothing reads instead of the neighbours.
constexpr int BORDER = 1;

// Leaves the new texture bound; the callers give it storage straight afterwards without binding it
// again.
GLuint create_texture()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter for shrinking expects mipmaps, and the pages have only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// The pixels in the device's byte order, with the edge repeated `border` times all around.
std::vector<std::uint32_t> device_pixels(const Bitmap& bitmap, int border)
{
    const int width = bitmap.width();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width + 2 * border) * (bitmap.height() + 2 * border));
    std::uint32_t* out = pixels.data();
    for (int y = -border; y < bitmap.height() + border; ++y) {
        // Rows outside the picture repeat the nearest real one: with a height of 10 and a border
        // of 1, y runs from -1 to 10 and reads rows 0, 0, 1 and so on to 9, 9. The bitmap must
        // have at least one pixel, as both ends of the row are read even without a border.
        const std::uint32_t* row = bitmap.premultiplied().data() + std::clamp(y, 0, bitmap.height() - 1) * width;
        out = std::fill_n(out, border, swap_red_and_blue(row[0]));
        out = std::transform(row, row + width, out, swap_red_and_blue);
        out = std::fill_n(out, border, swap_red_and_blue(row[width - 1]));
    }
    return pixels;
}

/// Replaces the page's texture by a taller one with the same content.
void grow(TexturePage& page, int rows)
{
    // The taller texture stays bound as the target of the copy, while the old one is only read
    // through a framebuffer. The content keeps its coordinates, so blocks and origins already
    // handed out still hold, but a texture name read from the page before this call does not.
    const GLuint taller = create_texture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, page.width, page.height + rows);
    if (page.height > 0) {
        GLuint reader = 0;
        glGenFramebuffers(1, &reader);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.name, 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.width, page.height);
        glDeleteFramebuffers(1, &reader);
        glDeleteTextures(1, &page.name);
    }
    page.name = taller;
    page.height += rows;
    page.allocator->grow(rows);
}

} // namespace

TexturePool::TexturePool()
{
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxSide);
    _sharedWidth = std::min(SHARED_WIDTH, _maxSide);
}

TexturePool::~TexturePool()
{
    for (const auto& page : _pages)
        glDeleteTextures(1, &page->name);
}

void TexturePool::upload(TextureSource& source)
{
    if (belongs_on_shared_page(source))
        upload_shared(source);
    else
        upload_alone(source);
    // Has to follow the choice above, which reads the bitmap. Assigning a fresh vector, unlike
    // clear(), also gives up its memory.
    source.bitmap = {};
    source.compressed = std::vector<std::uint8_t>{};
}

void TexturePool::send_parts(TextureSource& source)
{
    // No origin is added to the corners below: a picture given in parts has no bitmap, so it has a
    // page to itself and starts at (0, 0).
    glBindTexture(GL_TEXTURE_2D, source.page->name);
    for (const auto& [corner, pixels] : source.parts) {
        const int x = static_cast<int>(corner.x);
        const int y = static_cast<int>(corner.y);
        // A part is cut at the right and bottom edges: at x = 900 in a picture 1000 wide, a part
        // 256 wide sends 100 columns. The row length stays 256, so that each row is still found at
        // its true start.
        const int width = std::min(pixels.width(), source.width - x);
        const int height = std::min(pixels.height(), source.height - y);
        if (width <= 0 || height <= 0 || x < 0 || y < 0)
            continue;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.width());
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        device_pixels(pixels, 0).data());
    }
    // This setting belongs to the context, and the other uploads count on tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    source.parts.clear();
}

void TexturePool::collect()
{
    for (auto& page : _pages) {
        // Blocks go back first, while the allocator they came from surely exists. A use count of 1
        // then means that only the pool holds the page, so even a shared page goes with its last
        // picture.
        for (AreaAllocator::Block* block : page->abandoned)
            page->allocator->release(block);
        page->abandoned.clear();
        if (page.use_count() == 1) {
            glDeleteTextures(1, &page->name);
            page.reset();
        }
    }
    std::erase(_pages, nullptr);
}

std::size_t TexturePool::bytes() const
{
    std::size_t total = 0;
    // With sizeof in front, the product is computed in std::size_t and not in int.
    for (const auto& page : _pages)
        total += sizeof(std::uint32_t) * page->width * page->height;
    return total;
}

bool TexturePool::belongs_on_shared_page(const TextureSource& source) const
{
    const int side = std::max(source.width, source.height);
    if (source.bitmap.empty() || side > MAX_SHARED_SIDE || side + 2 * BORDER > _sharedWidth)
        return false;
    // An opaque picture of 768 x 768 is the smallest square to go alone; one with transparency
    // still shares at that size. The side limit above keeps the product within 2048 x 2048.
    return source.width * source.height < BACKDROP_PIXELS || !source.bitmap.is_opaque();
}

void TexturePool::upload_alone(TextureSource& source)
{
    source.page = _pages.emplace_back(std::make_shared<TexturePage>());
    TexturePage& page = *source.page;
    page.name = create_texture();
    page.width = source.width;
    page.height = source.height;
    page.straightAlpha = !source.compressed.empty();

    if (std::max(page.width, page.height) > _maxSide) {
        log::error("A picture of {} x {} is too large for the graphics device", page.width, page.height);
    } else if (source.compressed.empty() && source.bitmap.empty()) {
        // Only reserves the storage; send_parts fills it later.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else if (source.compressed.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     device_pixels(source.bitmap, 0).data());
    } else {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, source.compressedFormat, page.width, page.height, 0,
                               static_cast<GLsizei>(source.compressed.size()), source.compressed.data());
    }
}

void TexturePool::upload_shared(TextureSource& source)
{
    // The search reserves as it goes and stops at the first shared page that takes the picture. A
    // new page starts with a height of 0 and gets its first rows inside reserve.
    if (std::ranges::none_of(_pages, [&](const auto& page) { return page->allocator && reserve(source, page); })) {
        const auto& page = _pages.emplace_back(std::make_shared<TexturePage>());
        page->width = _sharedWidth;
        page->allocator.emplace(_sharedWidth);
        reserve(source, page);
    }
    const AreaAllocator::Area& area = source.block->area;
    // The block includes the border, so a block at (100, 40) puts the picture at (101, 41).
    source.origin = {static_cast<double>(area.x + BORDER), static_cast<double>(area.y + BORDER)};
    glBindTexture(GL_TEXTURE_2D, source.page->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    device_pixels(source.bitmap, BORDER).data());
}

bool TexturePool::reserve(TextureSource& source, const std::shared_ptr<TexturePage>& page) const
{
    const int width = source.width + 2 * BORDER;
    const int height = source.height + 2 * BORDER;
    source.block = page->allocator->allocate(width, height);
    if (!source.block) {
        const int rows = std::max(GROWTH_ROWS, height);
        // Where the device allows 8192 rows, a page of 7168 can still grow by 1024, but not by the
        // 1032 that a picture 1030 tall needs.
        if (page->height + rows > std::min(SHARED_MAX_HEIGHT, _maxSide))
            return false;
        grow(*page, rows);
        source.block = page->allocator->allocate(width, height);
    }
    // Set together with the block, because the source's destructor goes through the page whenever
    // it has a block.
    source.page = page;
    return true;
}

} // namespace platform
