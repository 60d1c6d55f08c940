/*
 * Draws small scenes on a 100 by 100 stage and compares pixels, painted areas and render
 * statistics with values worked out by hand. put() adds an object to a parent and places it, and
 * screenshot() or pixel() then reads the result. Other tests draw with window.draw() and read how
 * many draw calls, uploads and texture bytes that took. The last ones follow needs_drawing(),
 * which a change sets and a frame drawn to the window clears.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RowContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "support/Pixels.h"
#include "support/TestStage.h"

#include <functional>
#include <numbers>
#include <utility>

using namespace platform;
using support::looks;
using support::painted_area;

namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;

Texture plain(int width, int height, Rgb color)
{
    return Texture(Bitmap(width, height, opaque(color)));
}

struct Rendering : testing::Test, support::TestStage {
    Rendering() : TestStage(100, 100) {}

    template <class T, class... Arguments>
    std::shared_ptr<T> put(Container& parent, Vec2 position, Arguments&&... arguments)
    {
        auto object = parent.add<T>(std::forward<Arguments>(arguments)...);
        object->set_position(position);
        return object;
    }
};

} // namespace

TEST_F(Rendering, LaterChildrenCoverEarlierOnesAndTheOverlayCoversAll)
{
    // The overlay gets its quad before the stage has children, so it is on top because of its
    // layer and not because of the order of adding.
    put<Quad>(stage.overlay(), {0, 0}, 5, 5, BLUE);
    const auto first = put<Quad>(stage, {0, 0}, 20, 20, RED);
    put<Image>(stage, {10, 0}, plain(20, 20, GREEN));
    EXPECT_EQ(pixel(15, 5), GREEN);
    EXPECT_EQ(pixel(2, 2), BLUE);

    // Adding a child again moves it to the end of the list, hence to the front.
    stage.add_child(first);
    EXPECT_EQ(pixel(15, 5), RED);
    first->set_visible(false);
    EXPECT_EQ(pixel(15, 5), GREEN);
}

TEST_F(Rendering, RowsDecideTheOrder)
{
    const auto rows = stage.add<RowContainer>();
    const auto red = std::make_shared<Quad>(9, 9, RED);
    const auto green = std::make_shared<Quad>(9, 9, GREEN);
    rows->place(red, 5);
    rows->place(green, 4);
    EXPECT_EQ(pixel(1, 1), RED);
    // Placing an object again moves it to the front of its new row, before those already there;
    // place_beneath() puts it behind them.
    rows->place(green, 5);
    EXPECT_EQ(pixel(1, 1), GREEN);
    rows->place_beneath(green, 5);
    EXPECT_EQ(pixel(1, 1), RED);
}

TEST_F(Rendering, TransformsAndAlphaAreInherited)
{
    const auto group = put<Container>(stage, {50, 50});
    // Seen from the pivot, the quad spans 0 to 10 by 0 to 4. Scaling makes that 20 by 4, and the
    // quarter turn then sends x downwards and y to the left: x from 50 - 4 = 46, y from 50 to 70.
    // The two alphas multiply to 0.25, and a quarter of 255 is about 0x40.
    group->set_pivot(5, 0);
    group->set_scale(2, 1);
    group->set_rotation(std::numbers::pi / 2);
    group->set_alpha(0.5);
    put<Quad>(*group, {5, 0}, 10, 4, WHITE)->set_alpha(0.5);

    EXPECT_EQ(painted_area(screenshot()), (Rect{46, 50, 4, 20}));
    EXPECT_TRUE(looks(pixel(48, 60), 0x404040));
}

TEST_F(Rendering, ClipsNestAndCutPicturesWithoutStretchingThem)
{
    Bitmap halves(40, 40, opaque(RED));
    halves.draw(Bitmap(20, 40, opaque(BLUE)), {.x = 20});
    const auto outer = put<Container>(stage, {10, 10});
    // On the stage the outer clip spans x 25 to 125 and y 10 to 40, and the inner one x 10 to 45
    // from y 15 down. What they share is 20 by 25 at (25, 15). The colours still meet at 10 + 20 =
    // 30, as the picture is cut and not squeezed into its clip.
    outer->set_clip(Rect{15, 0, 100, 30});
    const auto image = put<Image>(*outer, {0, 0}, Texture(halves));
    image->set_clip(Rect{0, 5, 35, 100});

    const Bitmap upright = screenshot();
    EXPECT_EQ(painted_area(upright), (Rect{25, 15, 20, 25}));
    EXPECT_EQ(upright.rgb(29, 20), RED);
    EXPECT_EQ(upright.rgb(30, 20), BLUE);

    // A diamond that overhangs all four sides of its clip is cut to an octagon.
    image->set_clip(std::nullopt);
    image->center_pivot();
    image->set_position(40, 40);
    // The diamond reaches 20 * sqrt(2), about 28, from its centre at (50, 50), and the clip
    // reaches 20. Near the corner, (31, 31) is 19 + 19 = 38 away along the axes and stays black.
    image->set_rotation(std::numbers::pi / 4);
    outer->set_clip(Rect{20, 20, 40, 40});
    const Bitmap turned = screenshot();
    EXPECT_EQ(painted_area(turned), (Rect{30, 30, 40, 40}));
    EXPECT_EQ(turned.rgb(31, 31), BLACK);
    EXPECT_EQ(turned.rgb(31, 50), RED);
    EXPECT_EQ(turned.rgb(50, 68), BLUE);
}

TEST_F(Rendering, BlendModes)
{
    put<Quad>(stage, {0, 0}, 100, 100, 0x80FF40);
    const auto group = stage.add<Container>();
    group->add<Image>(Texture(Bitmap(9, 9, 0x80FF0000)));

    // The red is half transparent and the mode is set on the parent, so the picture has to inherit
    // it. NORMAL mixes halves: red (0xFF + 0x80) / 2 = 0xC0. NONE leaves the red scaled by its
    // alpha and drops the background. MULTIPLY keeps the background's red and halves its green and
    // blue.
    const std::pair<BlendMode, Rgb> cases[] = {
        {BlendMode::NORMAL, 0xC07F20}, {BlendMode::NONE, 0x800000}, {BlendMode::MULTIPLY, 0x807F20}};
    for (const auto& [blend, expected] : cases) {
        group->set_blend_mode(blend);
        EXPECT_TRUE(looks(pixel(4, 4), expected));
    }
}

TEST_F(Rendering, ColourMatricesNestInnermostFirst)
{
    const auto world = stage.add<Container>();
    put<Quad>(*world, {0, 0}, 9, 9, WHITE)->set_color_matrix(ColorMatrix::tint(RED, 0.5));
    put<Quad>(*world, {10, 0}, 9, 9, GREEN);
    put<Quad>(stage, {20, 0}, 9, 9, BLUE);
    EXPECT_TRUE(looks(pixel(4, 4), 0xFF8080));
    EXPECT_EQ(pixel(14, 4), GREEN);

    // The tint comes first, giving 0xFF8080, whose grey is 0xA6. In the other order white would
    // stay white under the grey and end as 0xFF8080. The blue quad lies outside the container and
    // keeps its colour.
    world->set_color_matrix(ColorMatrix::greyscale());
    EXPECT_TRUE(looks(pixel(4, 4), 0xA6A6A6));
    EXPECT_TRUE(looks(pixel(14, 4), 0x969696));
    EXPECT_EQ(pixel(24, 4), BLUE);
    EXPECT_EQ(window.render_stats().drawCalls, 1);
}

TEST_F(Rendering, MoreMatricesThanABatchHoldsStayRight)
{
    // Neighbouring quads differ by 2 in blue, more than the tolerance of 1, so a quad drawn with
    // the matrix next to its own would be noticed.
    for (int i = 0; i < 100; ++i)
        put<Quad>(stage, {1.0 * i, 0}, 1, 1, WHITE)->set_color_matrix(ColorMatrix::tint(2 * i, 1));
    const Bitmap frame = screenshot();
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(looks(frame.rgb(i, 0), 2 * i, 1));
}

TEST_F(Rendering, NeighboursOnAPageOrInAnAtlasDoNotBleed)
{
    Bitmap sheet(12, 12, opaque(BLUE));
    sheet.draw(Bitmap(4, 4, opaque(RED)), {.x = 4, .y = 4});
    put<Image>(stage, {0, 0}, plain(4, 4, GREEN));
    const auto image = put<Image>(stage, {-0.3, -0.3}, plain(4, 4, RED));
    // 4 * 25.15 = 100.6, so the picture runs from -0.3 to 100.3 and covers the stage with its
    // edges just outside. Any blend with a neighbour's pixels would show along the border.
    image->set_scale(25.15);
    stage.add_child_at(std::make_shared<Image>(plain(4, 4, BLUE)), 0);

    for (const Texture& texture : {image->texture(), Texture(sheet).region({4, 4, 4, 4})}) {
        image->set_texture(texture);
        EXPECT_TRUE(painted_area(screenshot(), RED).empty());
    }
}

TEST_F(Rendering, PicturesSurviveTheGrowthOfTheirPageInOneDrawCall)
{
    for (int i = 0; i < 24; ++i) {
        const auto image = put<Image>(stage, {4.0 * i, 0}, plain(500, 500, 10 * i));
        image->set_size(4, 4);
        // The clip is in the picture's own 500 by 500 units, so the upper half of each 4 by 4
        // square is drawn. Row 1 is inside it.
        image->set_clip(Rect{0, 0, 500, 250});
    }
    const Bitmap frame = window.capture();
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(frame.rgb(4 * i + 1, 1), 10U * i);
    EXPECT_EQ(window.render_stats().drawCalls, 1);
}

TEST_F(Rendering, APictureGivenInPartsDrawsAsTheWholeOneAndShowsWhatHasArrived)
{
    Bitmap tout(90, 80);
    for (int y = 0; y < tout.height(); ++y) {
        for (int x = 0; x < tout.width(); ++x)
            tout.set_pixel(x, y, opaque(static_cast<Rgb>(x * 0x030000 + y * 0x000300 + (x * y) % 256)));
    }
    // A fractional position and scale make each screen pixel a blend of several picture pixels.
    // The parts then match the whole only if they are also blended correctly across their seams.
    const auto image = put<Image>(stage, {3.4, 2.7}, Texture(tout));
    image->set_scale(1.07);
    const Bitmap attendu = screenshot();

    // Each band of rows comes as its right part, then its left part.
    const Texture parts = Texture::in_parts(tout.width(), tout.height());
    for (int y = 0; y < tout.height(); y += 32) {
        parts.replace_part(50, y, tout.copy({50, 1.0 * y, 40, 32}));
        parts.replace_part(0, y, tout.copy({0, 1.0 * y, 50, 32}));
        // The region ends at the last complete band: 32, then 64, then 80 rows. Rows that have not
        // arrived are left out of the picture this way.
        image->set_texture(parts.region({0, 0, 90, std::min(y + 32.0, 80.0)}));
        const Bitmap partiel = screenshot();
        const int milieu = static_cast<int>(2.7 + (y + std::min(32, 80 - y) / 2.0) * 1.07);
        // This is two pixels or so below the band just given. For the first band that is 2.7 + 32
        // * 1.07 = 36.9, cut to 36, plus 2 = 38, where the frame must still be black.
        const int dessous = static_cast<int>(2.7 + (y + 32) * 1.07) + 2;
        EXPECT_NE(partiel.rgb(50, milieu), 0U) << y;
        EXPECT_NE(partiel.rgb(20, milieu), 0U) << y;
        EXPECT_EQ(partiel.rgb(50, dessous), dessous < 88 ? 0 : attendu.rgb(50, dessous)) << y;
    }
    EXPECT_TRUE(std::ranges::equal(screenshot().premultiplied(), attendu.premultiplied()));

    // Pixels that change under a picture already shown ask for a frame by themselves.
    step_drawing();
    ASSERT_FALSE(stage.needs_drawing());
    parts.replace_part(0, 0, Bitmap(90, 80, opaque(GREEN)));
    EXPECT_TRUE(stage.needs_drawing());
    window.draw();
    EXPECT_EQ(window.capture().rgb(50, 50), GREEN);
}

TEST_F(Rendering, RoomOfDeadTexturesIsReused)
{
    stage.add<Quad>(1, 1);
    const auto image = stage.add<Image>(plain(700, 700, RED));
    window.draw();
    const std::size_t bytes = window.render_stats().textureBytes;

    // Every new picture replaces the one before, whose room becomes free. The sizes alternate, so
    // room left by a 700 square has to serve an 800 one too without the total growing.
    for (int i = 0; i < 20; ++i) {
        const int side = i % 2 == 0 ? 800 : 700;
        image->set_texture(plain(side, side, i));
        EXPECT_EQ(pixel(50, 50), 1U * i);
    }
    EXPECT_EQ(window.render_stats().textureBytes, bytes);
}

TEST_F(Rendering, WhatIsOffTheScreenCostsNothing)
{
    // Each picture touches one edge of the stage from outside. Such a neighbour must not even have
    // its pixels uploaded.
    for (const Vec2 position : {Vec2{-10, 0}, Vec2{100, 0}, Vec2{0, -10}, Vec2{0, 100}})
        put<Image>(stage, position, plain(10, 10, RED));
    window.draw();
    EXPECT_EQ(window.render_stats().drawCalls, 0);
    EXPECT_EQ(window.render_stats().uploads, 0);
}

TEST_F(Rendering, ShapesStaySharpWhenMagnified)
{
    // A stroke of 2 around radius 4 covers radii 3 to 5. Eight times larger that is 24 to 40, so x
    // = 11, at 39 from the centre, is green and x = 27, at 23, is inside the hole. An enlarged
    // bitmap would blur both edges.
    const auto shape = put<Shape>(stage, {50, 50}, Drawing().stroke(Path::circle({}, 4), 2, {GREEN}));
    EXPECT_EQ(painted_area(screenshot()), (Rect{45, 45, 10, 10}));
    shape->set_scale(8);
    const Bitmap frame = screenshot();
    EXPECT_EQ(painted_area(frame), (Rect{10, 10, 80, 80}));
    EXPECT_EQ(frame.rgb(11, 50), GREEN);
    EXPECT_EQ(frame.rgb(27, 50), BLACK);
}

TEST_F(Rendering, EveryChangeThatShowsAsksForAFrameAndAStillSceneDrawsTheSameAgain)
{
    add_font();
    const auto group = put<Container>(stage, {10, 10});
    const auto quad = put<Quad>(*group, {0, 0}, 20, 20, RED);
    const auto image = put<Image>(*group, {30, 0}, plain(20, 20, GREEN));
    const auto text = put<TextField>(stage, {0, 50}, stage.fonts(), 100, 30, "Still", TextFormat{.size = 16});
    const auto shape = put<Shape>(stage, {60, 60});
    shape->set_color_matrix(ColorMatrix::greyscale());
    step_drawing(2);
    const Bitmap still = screenshot();
    ASSERT_FALSE(stage.needs_drawing());
    EXPECT_FALSE(stage.animating());

    // Nothing changes: frames pass, and a drawn one shows the same pixels as the last.
    step(3);
    EXPECT_FALSE(stage.needs_drawing());
    stage.redraw();
    const Bitmap again = screenshot();
    EXPECT_TRUE(std::ranges::equal(still.premultiplied(), again.premultiplied()));

    // The order matters, as each change builds on those before: the text is already hidden when
    // its words change, and the image is used before it is removed. The tween comes last because
    // it keeps the stage busy for a second.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"position", [&] { quad->set_x(1); }},
        {"scale", [&] { group->set_scale(2); }},
        {"rotation", [&] { quad->set_rotation(1); }},
        {"alpha", [&] { image->set_alpha(0.5); }},
        {"visibility", [&] { text->set_visible(false); }},
        {"colour", [&] { quad->set_color(BLUE); }},
        {"texture", [&] { image->set_texture(plain(5, 5, BLUE)); }},
        {"size", [&] { quad->set_width(3); }},
        {"text", [&] { text->set_text("Moving"); }},
        {"drawing", [&] { shape->set_drawing({}); }},
        {"colour matrix", [&] { shape->set_color_matrix(std::nullopt); }},
        {"clip",
         [&] {
             group->set_clip(Rect{0, 0, 5, 5});
         }},
        {"added", [&] { group->add<Quad>(1, 1); }},
        {"order", [&] { group->add_child(quad); }},
        {"removed", [&] { image->remove_from_parent(); }},
        {"stage size",
         [&] {
             stage.resize({90, 90});
         }},
        {"tween", [&] { stage.animator().tween(*quad, 1).move_to(50, 50); }},
    };
    for (const auto& [name, change] : changes) {
        step_drawing();
        ASSERT_FALSE(stage.needs_drawing()) << "before " << name;
        change();
        // A tween moves its target as frames pass, so this step is needed before the stage can ask
        // for drawing.
        step();
        EXPECT_TRUE(stage.needs_drawing()) << name;
    }
    EXPECT_TRUE(stage.animating());
    // 70 frames outlast the tween's 60 and leave some to settle.
    step_drawing(70);
    EXPECT_FALSE(stage.needs_drawing()) << "the tween has ended";
    EXPECT_FALSE(stage.animating());

    // Setting what is already there, or what does not show, changes nothing.
    quad->set_position(quad->position());
    quad->set_color(BLUE);
    text->set_text("Moving");
    quad->set_touchable(false);
    EXPECT_FALSE(stage.needs_drawing());
}

TEST_F(Rendering, OnlyAFrameShownTakesTheChangesOffTheStage)
{
    const auto quad = put<Quad>(stage, {0, 0}, 20, 20, RED);
    step_drawing(2);
    ASSERT_FALSE(stage.needs_drawing());

    // A capture drawn off-screen in the same turn as a change does not stand for the frame the window shows.
    quad->set_color(BLUE);
    EXPECT_EQ(window.capture().rgb(5, 5), BLUE);
    EXPECT_TRUE(stage.needs_drawing());
    window.draw();
    EXPECT_FALSE(stage.needs_drawing());
}
