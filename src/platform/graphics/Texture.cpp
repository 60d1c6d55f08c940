/*
 * Makes textures from a bitmap, from parts delivered over time or from a compressed file. A
 * texture is an area on a shared source, so copies and regions see the same pixels and any part
 * replaced later. Nothing here talks to the device: the pixels wait in the source until the
 * renderer draws them.
 */
#include "platform/graphics/Texture.h"

#include "platform/graphics/TextureSource.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform {

namespace {

/// The start of a little-endian KTX 1 file.
struct KtxHeader {
    // Copied byte for byte from the file, so the order and width of the fields must stay: 12 bytes
    // and 13 numbers of 4 make 64.
    std::array<std::uint8_t, 12> signature;
    std::uint32_t byteOrder;
    std::uint32_t type;
    std::uint32_t typeSize;
    std::uint32_t format;
    std::uint32_t internalFormat;
    std::uint32_t baseInternalFormat;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t depth;
    std::uint32_t arrayElements;
    std::uint32_t faces;
    std::uint32_t mipmapLevels;
    std::uint32_t metadataSize;
};

constexpr std::array<std::uint8_t, 12> KTX_SIGNATURE{0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t KTX_NATIVE_ORDER = 0x04030201;
constexpr std::uint32_t ETC2_RGB = 0x9274;
constexpr std::uint32_t ETC2_RGB_ONE_BIT_ALPHA = 0x9276;
constexpr std::uint32_t ETC2_RGBA = 0x9278;

/// The size of a block of 4 x 4 pixels; 0 for any format but ETC2.
std::size_t block_size(std::uint32_t format)
{
    if (format == ETC2_RGBA)
        return 16;
    return format == ETC2_RGB || format == ETC2_RGB_ONE_BIT_ALPHA ? 8 : 0;
}

bool is_flat_etc2(const KtxHeader& header)
{
    // The byte order matches only if the file was written in the order of this machine. Volumes,
    // arrays and cube maps are turned down.
    return header.signature == KTX_SIGNATURE && header.byteOrder == KTX_NATIVE_ORDER &&
           block_size(header.internalFormat) != 0 && header.depth == 0 && header.arrayElements == 0 &&
           header.faces == 1;
}

} // namespace

Texture::Texture(Bitmap bitmap)
{
    // Leaves the texture without a source; replace_part then does nothing.
    if (bitmap.empty())
        return;
    auto source = std::make_shared<TextureSource>();
    source->width = bitmap.width();
    source->height = bitmap.height();
    source->bitmap = std::move(bitmap);
    *this = Texture(std::move(source));
}

Texture Texture::in_parts(int width, int height)
{
    auto source = std::make_shared<TextureSource>();
    source->width = width;
    source->height = height;
    source->inParts = true;
    return Texture(std::move(source));
}

void Texture::replace_part(int x, int y, Bitmap pixels) const
{
    if (!_source || pixels.empty())
        return;
    // Parts queue up in the order of the calls. The method is const because it changes the shared
    // source, not this handle.
    _source->parts.emplace_back(Vec2{1.0 * x, 1.0 * y}, std::move(pixels));
    // The lock yields nothing before the first draw or once the mark is gone; the part still waits
    // for the next draw.
    if (const std::shared_ptr<ChangeMark> mark = _source->shownOn.lock())
        mark->raised = true;
}

Texture::Texture(std::shared_ptr<TextureSource> source)
    : _source(std::move(source)), _area{0, 0, static_cast<double>(_source->width), static_cast<double>(_source->height)}
{
}

Result<Texture> Texture::decode_compressed(ByteSpan file)
{
    // Stays zeroed for a file shorter than a header, which then fails the signature test.
    KtxHeader header{};
    if (file.size() >= sizeof header)
        std::memcpy(&header, file.data(), sizeof header);
    if (!is_flat_etc2(header))
        return Error{"not an ETC2 texture in a KTX container"};
    if (std::min(header.width, header.height) == 0 || std::max(header.width, header.height) > Bitmap::MAX_SIDE)
        return Error{"compressed texture empty or too large"};

    // The largest level comes first, after its own 32-bit size.
    const std::size_t start = sizeof header + header.metadataSize + sizeof(std::uint32_t);
    // Sides round up to whole blocks: 10 x 5 pixels take 3 x 2 blocks, 48 bytes at 8 each.
    const std::size_t size = block_size(header.internalFormat) * ((header.width + 3) / 4) * ((header.height + 3) / 4);
    if (file.size() < start + size)
        return Error{"compressed texture cut short"};

    auto source = std::make_shared<TextureSource>();
    source->width = static_cast<int>(header.width);
    source->height = static_cast<int>(header.height);
    // Copies the largest level alone, so the file need not outlive the texture.
    source->compressed.assign(file.data() + start, file.data() + start + size);
    source->compressedFormat = header.internalFormat;
    return Texture(std::move(source));
}

Texture Texture::region(const Rect& area) const
{
    Texture result = *this;
    // `area` counts from the corner of this region and is cut to it. Within {32, 0, 32, 32},
    // asking for {16, 0, 32, 32} gives {48, 0, 16, 32}.
    result._area = Rect{_area.x + area.x, _area.y + area.y, area.width, area.height}.intersection(_area);
    return result;
}

} // namespace platform
