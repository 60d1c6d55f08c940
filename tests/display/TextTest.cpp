/*
 * Lays out and draws text fields, and checks line counts, bounds, painted pixels and glyph
 * uploads. Expected widths are measured with width_of() from the same font, so the tests hold no
 * letter widths of their own, while line heights rest on LINE, the height of one line at size 20.
 */
#include "platform/display/TextField.h"
#include "support/Pixels.h"
#include "support/TestStage.h"

using namespace platform;
using support::painted_area;

namespace {

struct Text : testing::Test, support::TestStage {
    Text() : TestStage(400, 200) { add_font(); }

    std::shared_ptr<TextField> add(const std::string& text, double width = 400, double height = 200)
    {
        return stage.add<TextField>(stage.fonts(), width, height, text, TextFormat{.size = 20});
    }

    double width_of(const std::string& text)
    {
        // At 9999 wide these short texts stay on one line, so the bounds give their natural width.
        return TextField(stage.fonts(), 9999, 0, text, {.size = 20}).text_bounds().width;
    }
};

constexpr double LINE = 24;

} // namespace

TEST_F(Text, LinesBreakBetweenWords)
{
    const double width = width_of("one two");
    // A text exactly as wide as its box fits, and spaces at the end do not start a new line.
    // "\r\n" is one break and the empty line counts, which makes three. A word wider than the box
    // is not split.
    const std::pair<const char*, int> cases[] = {{"one two", 1},  {"one two one two", 2},   {"one two   ", 1},
                                                 {"a\r\n\nb", 3}, {"unbreakablelength", 1}, {"one two !", 2}};
    for (const auto& [text, lines] : cases)
        EXPECT_NEAR(add(text, width)->text_bounds().height, lines * LINE, 0.01) << text;
    // The mark is not left alone on the second line: the break goes before "two", so the widest
    // line is "two !" and not "one two".
    EXPECT_EQ(add("one two !", width)->text_bounds().width, width_of("two !"));
}

TEST_F(Text, LettersArePaintedWhereTheBoundsSay)
{
    const auto field = add("HÉ\nHHHHHH");
    const std::tuple<HAlign, VAlign, double> cases[] = {
        {HAlign::LEFT, VAlign::TOP, 0}, {HAlign::CENTER, VAlign::CENTER, 0.5}, {HAlign::RIGHT, VAlign::BOTTOM, 1}};
    for (const auto& [horizontal, vertical, share] : cases) {
        field->set_align(horizontal, vertical);
        const Rect bounds = field->text_bounds();
        EXPECT_NEAR(bounds.x, (400 - bounds.width) * share, 0.01);
        EXPECT_NEAR(bounds.y, (200 - 2 * LINE) * share, 0.01);

        const Bitmap frame = screenshot();
        EXPECT_LT(distance(painted_area(frame).center(), bounds.center()), 3);
        // The first line is shorter than the second and has to be aligned by its own width, so it
        // is measured in a strip of its own.
        const Rect firstLine = painted_area(frame.copy({0, bounds.y, 400, LINE}));
        EXPECT_NEAR(firstLine.x, (400 - width_of("HÉ")) * share, 3);
        EXPECT_GT(firstLine.height, 16) << "the accent stands above the capitals";
    }
}

TEST_F(Text, BoxFollowsTheTextOrTheTextShrinksToTheBox)
{
    const auto field = add("one two three", 50, 30);
    field->set_auto_size(AutoSize::HEIGHT);
    EXPECT_NEAR(field->height(), 3 * LINE, 0.01);
    field->set_auto_size(AutoSize::BOTH);
    EXPECT_EQ(field->width(), width_of("one two three"));

    field->set_auto_size(AutoSize::NONE);
    field->set_shrink_to_fit(true);
    EXPECT_LE(field->text_bounds().width, 50);
    EXPECT_LE(field->text_bounds().height, 30);
    // Shrinking stops near the largest size that fits; tiny text would pass the two checks above.
    EXPECT_GT(field->text_bounds().height, 20);
}

TEST_F(Text, MagnifiedTextIsAsSharpAsLargeText)
{
    const auto field = add("Sharp", 100, 50);
    // Drawing at the small size first means that letters kept from this frame would show as a blur
    // if they were reused for the larger one.
    window.draw();
    field->set_scale(4);
    const Bitmap magnified = screenshot();

    field->set_scale(1);
    field->set_size(400, 200);
    field->set_font_size(80);
    EXPECT_FALSE(painted_area(magnified).empty());
    EXPECT_TRUE(std::ranges::equal(magnified.premultiplied(), screenshot().premultiplied()));
}

TEST_F(Text, OutlineStaysDarkUnderATintAndChangesPaintNothingNew)
{
    add_font("outlined", "Lato-Black.ttf", {.outline = 0.1, .outlineColor = 0x202020});
    const auto field = add("I");
    field->set_format({.font = "outlined", .size = 100, .color = 0xFF0000});
    const Bitmap frame = screenshot();
    // The text colour multiplies the font's picture: the white inside becomes pure red, and the
    // outline 0x202020 keeps its red part, 0x200000. At size 100 the outline is 10 wide, so 4 in
    // from the edge is within it.
    EXPECT_EQ(frame.rgb(200, 100), 0xFF0000U);
    EXPECT_EQ(frame.rgb(static_cast<int>(painted_area(frame).x) + 4, 100), 0x200000U);

    field->set_color(WHITE);
    field->set_text("III");
    window.draw();
    EXPECT_EQ(window.render_stats().uploads, 0);
}

TEST(Fonts, RefuseWhatIsNoFont)
{
    Fonts fonts;
    Bytes cut = *read_file(support::application_folder() / "fonts/Lato-Bold.ttf");
    cut.resize(200);
    EXPECT_FALSE(fonts.add("empty", {}));
    EXPECT_FALSE(fonts.add("cut", cut));
    // Without a usable font a field has empty bounds instead of failing.
    EXPECT_EQ(TextField(fonts, 10, 10, "no font").text_bounds().width, 0);
}
