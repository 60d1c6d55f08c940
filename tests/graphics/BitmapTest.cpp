/*
 * Checks the bitmap class on pictures small enough to work out single pixels by hand: encoding and
 * decoding, refusal of bad files, drawing, scaling, copying, glow and vector figures. Colours are
 * written as alpha, red, green, blue. Exact comparison is used where the result has no rounding,
 * and looks() where a codec or blending may shift a channel slightly.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/files/Files.h"
#include "platform/graphics/Drawing.h"
#include "support/Folders.h"
#include "support/Pixels.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

using namespace platform;
using support::looks;

namespace {

constexpr Argb RED = 0xFFFF0000;
constexpr Argb BLUE = 0xFF0000FF;

Bitmap red_then_blue()
{
    Bitmap bitmap(2, 1, RED);
    bitmap.set_pixel(1, 0, BLUE);
    return bitmap;
}

// Makes a real JPEG through SDL, so the decoder meets a file that the bitmap class did not write
// itself. The folder is deleted on return, after the bytes have been read.
Bytes orange_jpeg()
{
    const support::TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xFFE08020);
    IMG_SaveJPG(surface, (folder.path() / "picture").c_str(), 95);
    SDL_FreeSurface(surface);
    return *read_file(folder.path() / "picture");
}

Bytes bytes_of(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace

TEST(Bitmap, PngKeepsColoursAndTransparency)
{
    Bitmap original(3, 2);
    original.set_pixel(0, 0, 0xFF123456);
    original.set_pixel(2, 1, 0x80FF8000);

    const Bitmap decoded = *Bitmap::decode(*original.encode_png());

    EXPECT_EQ(decoded.width(), 3);
    EXPECT_EQ(decoded.height(), 2);
    EXPECT_EQ(decoded.pixel(0, 0), 0xFF123456);
    EXPECT_TRUE(looks(decoded.pixel(2, 1), 0x80FF8000));
    EXPECT_EQ(decoded.pixel(1, 0), 0U);
    // Reading outside the picture gives transparent black and no error.
    EXPECT_EQ(decoded.pixel(-1, 5), 0U);
}

TEST(Bitmap, DecodesJpegAndSvg)
{
    const Bitmap photo = *Bitmap::decode(orange_jpeg());
    EXPECT_EQ(photo.width(), 24);
    EXPECT_TRUE(looks(photo.pixel(5, 5), 0xFFE08020, 4));

    // The size may come from the attributes or from the viewBox alone, and the root element may
    // follow a declaration and a comment. Drawn at double scale, the rectangle's edge moves from x
    // = 10 to a sharp 20, so the figure is redrawn and not a stretched picture.
    for (const std::string size : {R"(width="20" height="10")", R"(viewBox="0 0 20 10")"}) {
        const std::string svg = "<?xml version=\"1.0\"?><!-- a flag --><svg " + size +
                                R"(><rect x="10" width="10" height="10" fill="#00f"/></svg>)";
        const Bitmap own = *Bitmap::decode(as_bytes(svg));
        EXPECT_EQ(own.width(), 20);
        EXPECT_EQ(own.pixel(9, 5), 0U);
        EXPECT_EQ(own.pixel(10, 5), BLUE);
        const Bitmap doubled = *Bitmap::from_svg(svg, 2);
        EXPECT_EQ(doubled.height(), 20);
        EXPECT_EQ(doubled.pixel(19, 19), 0U);
        EXPECT_EQ(doubled.pixel(20, 19), BLUE);
    }
}

TEST(Bitmap, RefusesDamagedEmptyAndEnormousFiles)
{
    const Bytes png = *Bitmap(40, 40, RED).encode_png();
    const Bytes jpeg = orange_jpeg();
    for (const Bytes& file : {Bytes{}, bytes_of("plain text"), bytes_of("<html/>"),
                              Bytes(png.begin(), png.begin() + 12), Bytes(png.begin(), png.begin() + 50),
                              Bytes(jpeg.begin(), jpeg.begin() + 30), bytes_of(R"(<svg width="0" height="nan"/>)")})
        EXPECT_FALSE(Bitmap::decode(file)) << as_text(file);

    Bytes hugePng = png;
    // Bytes 16 to 19 of a PNG hold the width, so 40 becomes 65,536 + 40. The header checksum no
    // longer fits, yet the size has to be the reason given.
    hugePng[17] = 1;
    Bytes hugeJpeg = jpeg;
    // The height follows the frame marker, its length and the precision byte, so its high byte is
    // five further on: 16 becomes 0xF010, which is 61,456.
    hugeJpeg[as_text(jpeg).find("\xFF\xC0") + 5] = 0xF0;
    for (const Bytes& file : {hugePng, hugeJpeg, bytes_of(R"(<svg width="8000" height="8000"/>)")})
        EXPECT_THAT(Bitmap::decode(file).error().message, testing::HasSubstr("too large"));
}

TEST(Bitmap, DrawBlendsTintsAndCutsAtTheEdges)
{
    Bitmap target(4, 4, BLUE);
    target.draw(Bitmap(2, 2, 0x80FF0000), {.x = -1, .y = -1});
    // Each channel is multiplied by its factor: 0x80 by 0.5 gives 0x40, 0xC8 by 2 is held at 0xFF,
    // and 0xFF by 255/256 gives 0xFE. The last two draws lie wholly outside and must change
    // nothing.
    target.draw(Bitmap(2, 2, 0xFF80C8FF), {.x = 3, .y = 3, .color = {0.5, 2, 255.0 / 256}});
    target.draw(Bitmap(2, 2, RED), {.x = 4, .y = 0});
    target.draw(Bitmap(2, 2, RED), {.x = -2, .y = 0});

    EXPECT_TRUE(looks(target.pixel(0, 0), 0xFF80007F, 1));
    EXPECT_EQ(target.pixel(3, 3), 0xFF40FFFE);
    for (const int x : {1, 2, 3})
        EXPECT_EQ(target.pixel(x, 1), BLUE);
}

TEST(Bitmap, ScalesSmoothedOrNotAndKeepsItsRimOpaque)
{
    const Bitmap hard = red_then_blue().scaled(4, false);
    const Bitmap soft = red_then_blue().scaled(4);

    EXPECT_EQ(hard.pixel(3, 0), RED);
    EXPECT_EQ(hard.pixel(4, 3), BLUE);
    EXPECT_GT(blue_of(soft.pixel(3, 0)), 40);
    EXPECT_GT(red_of(soft.pixel(3, 0)), 40);
    // Smoothing at the border must not mix in the transparent nothing around the picture, or the
    // rim would turn see-through.
    EXPECT_TRUE(soft.is_opaque());
    EXPECT_TRUE(Bitmap(64, 64, RED).scaled(0.25).is_opaque());
    // In doubles 49 * (1.0 / 49) falls just below 1, so simply cutting off the fraction would give
    // a height of 0.
    EXPECT_EQ(Bitmap(49, 49).scaled(1.0 / 49).height(), 1);
    EXPECT_TRUE(red_then_blue().scaled(0).empty());
}

TEST(Bitmap, CopiesAnAreaThatMayOverhang)
{
    // The area passes the right and lower edges by one pixel each. The copy keeps the full size
    // asked for, and the overhang is transparent.
    const Bitmap copy = red_then_blue().copy({1, 0, 2, 2});
    EXPECT_EQ(copy.pixel(0, 0), BLUE);
    EXPECT_EQ(copy.pixel(1, 0), 0U);
    EXPECT_EQ(copy.height(), 2);
}

TEST(Bitmap, GlowFadesOutBeneathThePicture)
{
    Bitmap bitmap(30, 20);
    // The square covers x from 12 to 17 and y from 7 to 12. Columns 11 and 18 touch it on either
    // side and so must match, while x = 7 is five pixels away, past the glow's 4.
    bitmap.draw(Bitmap(6, 6, RED), {.x = 12, .y = 7});
    bitmap.add_glow(0x00FF00, 4);

    EXPECT_EQ(bitmap.pixel(12, 7), RED);
    EXPECT_EQ(bitmap.rgb(11, 10), 0x00FF00U);
    EXPECT_EQ(bitmap.pixel(11, 10), bitmap.pixel(18, 10));
    EXPECT_GT(alpha_of(bitmap.pixel(15, 6)), alpha_of(bitmap.pixel(15, 4)));
    EXPECT_EQ(bitmap.pixel(7, 10), 0U);
}

TEST(Bitmap, PaintsVectorFiguresInOrder)
{
    Drawing drawing;
    // The corners are rounded by 10, which leaves (0, 0) empty. Halfway down from red to black the
    // fill is 0x80 red. The stroke is centred on the circle, so it spans x from 28 to 32 at y = 20
    // and covers the fill drawn before it.
    drawing.fill(Path::rectangle({0, 0, 40, 40}, 10), {.color = 0xFF0000, .bottomColor = BLACK})
        .stroke(Path::circle({20, 20}, 10), 4, {0x0000FF});
    Bitmap bitmap(40, 40);
    bitmap.draw(drawing);

    EXPECT_EQ(bitmap.pixel(0, 0), 0U);
    EXPECT_TRUE(looks(bitmap.pixel(20, 0), RED, 6));
    EXPECT_TRUE(looks(bitmap.pixel(20, 20), 0xFF800000, 6));
    EXPECT_EQ(bitmap.pixel(30, 20), BLUE);
}
