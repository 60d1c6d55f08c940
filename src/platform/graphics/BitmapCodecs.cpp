// The members of Bitmap that read and write picture files.

#include "platform/graphics/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace platform {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";

// Reads `file` in place, so its bytes must outlive the stream.
Stream stream_over(std::string_view file)
{
    return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
}

// A double holds four bytes exactly, and the product of two such sizes cannot overflow it. The
// bytes 0x01 0x00 give 256.
double big_endian(ByteSpan bytes)
{
    double value = 0;
    for (const std::uint8_t byte : bytes)
        value = value * 256 + byte;
    return value;
}

std::optional<Vec2> png_size(ByteSpan file)
{
    // The signature takes 8 bytes, the length and type of the first chunk 8 more. Width and height
    // follow, 4 bytes each.
    constexpr std::size_t WIDTH_OFFSET = 16;
    if (file.size() < WIDTH_OFFSET + 8)
        return std::nullopt;
    return Vec2{big_endian(file.subspan(WIDTH_OFFSET, 4)), big_endian(file.subspan(WIDTH_OFFSET + 4, 4))};
}

/// Walks the segments (0xFF, kind, length) up to the one that starts the frame.
std::optional<Vec2> jpeg_size(ByteSpan file)
{
    constexpr std::size_t FRAME_HEADER_SIZE = 9;
    std::size_t at = JPEG_SIGNATURE.size();
    // Nine bytes must remain, which keeps the reads below inside the file.
    while (at + FRAME_HEADER_SIZE <= file.size() && file[at] == 0xFF) {
        const int kind = file[at + 1];
        // The three kinds left out lie in the range but start no frame. After marker, length and
        // one byte of precision come the height at 5 and the width at 7.
        if (kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC)
            return Vec2{big_endian(file.subspan(at + 7, 2)), big_endian(file.subspan(at + 5, 2))};
        const bool padding = kind == 0xFF;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. A fill byte moves the walk on by one.
        at += padding ? 1 : 2 + static_cast<std::size_t>(big_endian(file.subspan(at + 2, 2)));
    }
    return std::nullopt;
}

std::optional<Vec2> svg_size(std::string_view text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("svg");
    // Units are ignored: "48px" reads as 48. Text without a number reads as 0, which `check_size`
    // refuses.
    if (root.attribute("width") && root.attribute("height"))
        return Vec2{root.attribute("width").as_double(), root.attribute("height").as_double()};

    Vec2 size;
    // The first two numbers are matched but not counted: "0 0 48 24" gives 48 x 24 and a result of
    // 2. Without an `svg` root the text is empty and the scan fails.
    if (std::sscanf(root.attribute("viewBox").value(), "%*f%*[ ,]%*f%*[ ,]%lf%*[ ,]%lf", &size.x, &size.y) != 2)
        return std::nullopt;
    return size;
}

Result<void> check_size(std::optional<Vec2> size, int largestSide = Bitmap::MAX_SIDE)
{
    // Written as a negation so that NaN is refused as well.
    if (!size || !(size->x >= 1 && size->y >= 1))
        return Error{"not a PNG, JPEG or SVG picture"};
    // Both bounds matter: 8192 x 4096 is just allowed, 8192 x 8192 has too many pixels.
    if (std::max(size->x, size->y) > std::min(largestSide, Bitmap::MAX_SIDE) || size->x * size->y > Bitmap::MAX_PIXELS)
        return Error{fmt::format("picture too large ({} x {})", size->x, size->y)};
    return {};
}

// Takes ownership of `decoded`. Null stands for a loader that failed, so callers pass its result
// on unchecked.
Result<Bitmap> adopt(SDL_Surface* decoded)
{
    const Surface original{decoded, SDL_FreeSurface};
    if (!original)
        return Error{fmt::format("damaged picture ({})", SDL_GetError())};
    const Surface surface{SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
    if (!surface)
        return Error{fmt::format("unusable picture ({})", SDL_GetError())};

    Bitmap bitmap(surface->w, surface->h);
    // The surface holds straight alpha, the bitmap premultiplied. Rows of the surface may be
    // padded, hence its own pitch.
    SDL_PremultiplyAlpha(bitmap.width(), bitmap.height(), SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.premultiplied().data(), bitmap.width() * 4);
    return bitmap;
}

/// A write-only stream that appends to `bytes`.
Stream stream_into(Bytes& bytes)
{
    Stream stream{SDL_AllocRW(), SDL_RWclose};
    // Only the address is kept, so `bytes` must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        // SDL counts objects here, not bytes; a number below `count` would mean a failed write.
        return count;
    };
    // Frees the stream alone; the bytes stay with their owner.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

Result<Bitmap> Bitmap::decode_bounded(ByteSpan file, int largestSide)
{
    const std::string_view text = as_text(file);
    const bool png = text.starts_with(PNG_SIGNATURE);
    // Whatever has neither signature is tried as SVG.
    if (!png && !text.starts_with(JPEG_SIGNATURE)) {
        if (const auto size = check_size(svg_size(text), largestSide); !size)
            return size.error();
        return from_svg(text);
    }

    // Judged by the header alone, before a decoder makes room for the whole picture.
    if (const auto size = check_size(png ? png_size(file) : jpeg_size(file), largestSide); !size)
        return size.error();
    const Stream stream = stream_over(text);
    return adopt(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::optional<Vec2> Bitmap::claimed_size(ByteSpan start)
{
    const std::string_view text = as_text(start);
    if (text.starts_with(PNG_SIGNATURE))
        return png_size(start);
    // Also null when `start` ends before the frame header.
    return text.starts_with(JPEG_SIGNATURE) ? jpeg_size(start) : std::nullopt;
}

Result<Bitmap> Bitmap::from_svg(std::string_view document, double scale)
{
    std::optional<Vec2> size = svg_size(document);
    // Rounded before the check, so that a side that shrinks to nothing is refused: 24 at scale
    // 0.02 is 0.48 and becomes 0. A missing size stays null and is refused there too.
    if (size)
        size = Vec2{std::round(size->x * scale), std::round(size->y * scale)};
    if (const auto checked = check_size(size); !checked)
        return checked.error();
    return adopt(
        IMG_LoadSizedSVG_RW(stream_over(document).get(), static_cast<int>(size->x), static_cast<int>(size->y)));
}

Result<Bytes> Bitmap::encode_png() const
{
    if (empty())
        return Error{"an empty picture cannot be encoded"};
    // PNG stores straight alpha. The surface borrows this buffer without copying it, so the buffer
    // is declared first and dies last.
    std::vector<Argb> straight(_pixels.size());
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x)
            straight[index(x, y)] = pixel(x, y);
    }
    const Surface surface{
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface};

    Bytes file;
    // The 0 leaves closing to the `Stream`, which would otherwise free it a second time.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream_into(file).get(), 0) != 0)
        return Error{fmt::format("PNG encoding failed ({})", SDL_GetError())};
    return file;
}

} // namespace platform
