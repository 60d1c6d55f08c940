/*
 * Checks texture handling without asset files: the atlas layout and its clipping, the decoding of
 * a compressed texture built in memory, and the packing of rectangles. The first and last work on
 * plain values, while the compressed one is drawn on a test stage and read back as a pixel.
 */
#include "platform/display/Image.h"
#include "platform/graphics/AreaAllocator.h"
#include "platform/graphics/TextureAtlas.h"
#include "support/Pixels.h"
#include "support/TestStage.h"

#include <random>

using namespace platform;
using support::looks;

namespace {

/// One block of 4 x 4 half-transparent red pixels.
Bytes ktx_file(std::uint32_t format = 0x9278)
{
    Bytes file{0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
    for (const std::uint32_t word : {0x04030201U, 0U, 1U, 0U, format, 0x1908U, 4U, 4U, 0U, 0U, 1U, 1U, 0U, 16U}) {
        // Low byte first: 0x04030201 goes out as 01 02 03 04, from which a reader tells the byte
        // order.
        for (const int shift : {0, 8, 16, 24})
            file.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    for (const std::uint8_t byte : {0x80, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0})
        file.push_back(byte);
    return file;
}

Rect rect_of(const AreaAllocator::Area& area)
{
    return {1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
}

} // namespace

TEST(TextureAtlas, CutsNamedRegionsInTheOrderOfItsLayout)
{
    const TextureAtlas atlas(Texture(Bitmap(30, 10)), *TextureAtlas::parse_layout(R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="step2" x="0" y="0" width="10" height="10"/>
        <SubTexture name="step10" x="10" y="2" width="10" height="5"/>
        <SubTexture name="edge" x="25" y="0" width="10" height="10"/></TextureAtlas>)"));

    // Layout order differs from alphabetical order here, which would put "step10" before "step2".
    EXPECT_EQ(atlas.textures("step"), (std::vector{atlas.texture("step2"), atlas.texture("step10")}));
    // Relative to the region at (10, 2): 10 + 1 = 11, 2 + 1 = 3, and the height of 20 is cut to
    // the 5 - 1 = 4 left.
    EXPECT_EQ(atlas.texture("step10").region({1, 1, 2, 20}).area(), (Rect{11, 3, 2, 4}));
    // The bitmap is 30 wide, so a region from x = 25 keeps 5 of its 10 columns.
    EXPECT_EQ(atlas.texture("edge").width(), 5);
    EXPECT_FALSE(atlas.texture("step"));

    for (const char* xml : {"", "<TextureAtlas>", "<other/>", "<TextureAtlas><SubTexture name='a'/></TextureAtlas>"})
        EXPECT_FALSE(TextureAtlas::parse_layout(xml)) << xml;
}

TEST(Texture, CompressedFileIsDrawnWithItsTransparency)
{
    support::TestStage screen(4, 4);
    screen.stage.add<Image>(*Texture::decode_compressed(ktx_file()));
    EXPECT_TRUE(looks(screen.pixel(1, 1), 0x800000, 3));

    Bytes cut = ktx_file();
    // Leaves 15 of the 16 bytes of pixel data that the header announces.
    cut.pop_back();
    for (const Bytes& file : {Bytes{}, cut, ktx_file(0x83F3), *Bitmap(64, 64).encode_png()})
        EXPECT_FALSE(Texture::decode_compressed(file));
}

TEST(AreaAllocator, NeverOverlapsAndBecomesWholeAgain)
{
    AreaAllocator allocator(512);
    allocator.grow(512);
    // Default seed, so a failure repeats on every run.
    std::minstd_rand random;
    std::vector<AreaAllocator::Block*> held;
    for (int i = 0; i < 2000; ++i) {
        AreaAllocator::Block* block = allocator.allocate(1 + random() % 90, 1 + random() % 90);
        if (!block) {
            allocator.release(*held.begin());
            held.erase(held.begin());
            continue;
        }
        const Rect area = rect_of(block->area);
        // Equal to its own intersection with the square only when wholly inside it.
        ASSERT_EQ(area.intersection({0, 0, 512, 512}), area);
        for (const auto* other : held)
            ASSERT_FALSE(area.intersects(rect_of(other->area)));
        // The random position makes the release from the front follow no order of allocation; the
        // + 1 allows the end and keeps the modulo from being by zero.
        held.insert(held.begin() + static_cast<int>(random() % (held.size() + 1)), block);
    }
    for (auto* block : held)
        allocator.release(block);
    // Succeeds only if the freed pieces have merged back into one.
    EXPECT_TRUE(allocator.allocate(512, 512));
}
