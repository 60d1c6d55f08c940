/*
 * Loads a typeface through FreeType and turns its letters into outlines in ems, then into cached
 * pictures at the sizes asked for. Outlines are read once per character and kept; pictures are
 * kept in two generations, so that sizes no longer in use fade out. A caller gets a glyph first
 * and passes it to picture, which looks in both generations before it paints. Both caches fill on
 * demand, so those calls change the font.
 */
#include "platform/graphics/Font.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/Bitmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <utility>

namespace platform {

namespace {

/// How much thicker the strokes of a bold letter are, in ems.
constexpr double BOLD_WEIGHT = 0.025;
/// Pixels of letters that make one generation of the cache.
constexpr double GENERATION_PIXELS = 768 * 768;

/// Receives an outline from FreeType, in font units with y upwards.
struct OutlineReader {
    // Ems per font unit.
    double unit;
    Path path = {};

    Vec2 point(const FT_Vector* vector) const
    {
        // Negated because y points downwards in a Path.
        return {static_cast<double>(vector->x) * unit, static_cast<double>(-vector->y) * unit};
    }

    static OutlineReader& of(void* user) { return *static_cast<OutlineReader*>(user); }

    static int move(const FT_Vector* to, void* user)
    {
        // FreeType does not report the end of a contour, so each move closes the one before. On
        // the first move the path is empty and nothing is closed.
        of(user).path.close().move_to(of(user).point(to));
        return 0;
    }

    static int line(const FT_Vector* to, void* user)
    {
        of(user).path.line_to(of(user).point(to));
        return 0;
    }

    static int conic(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        OutlineReader& reader = of(user);
        const Vec2 start = reader.path.segments().back().points.back();
        // A quadratic curve becomes a cubic one whose control points lie two thirds of the way
        // from each end to the single control point. On one axis, start 0, control 3 and end 3
        // give (0 + 6) / 3 = 2 and (3 + 6) / 3 = 3.
        const Vec2 pull = reader.point(control) * 2;
        const Vec2 end = reader.point(to);
        reader.path.curve_to((start + pull) / 3, (end + pull) / 3, end);
        return 0;
    }

    static int cubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
    {
        OutlineReader& reader = of(user);
        reader.path.curve_to(reader.point(control1), reader.point(control2), reader.point(to));
        return 0;
    }
};

Path read_outline(FT_Outline& outline, double unit)
{
    static constexpr FT_Outline_Funcs STEPS{
        OutlineReader::move, OutlineReader::line, OutlineReader::conic, OutlineReader::cubic, 0, 0};
    OutlineReader reader{unit};
    FT_Outline_Decompose(&outline, &STEPS, &reader);
    // No move follows the last contour, so it is closed here.
    return reader.path.close();
}

} // namespace

struct Font::Face {
    /// FreeType reads from it for as long as the face lives.
    Bytes file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Also frees the face that belongs to the library. The members go after this body, so the file
    // outlives its reader.
    ~Face() { FT_Done_FreeType(library); }

    double unit() const { return 1.0 / face->units_per_EM; }
};

Result<std::shared_ptr<Font>> Font::load(Bytes file, const FontStyle& style)
{
    constexpr std::size_t LARGEST_FILE = 32 << 20;
    if (file.size() > LARGEST_FILE)
        return Error{"too large for a font"};
    auto face = std::make_unique<Face>(std::move(file));
    // The order matters: the face needs the library, and the scalable check needs the face. Only
    // scalable faces have a meaningful units_per_EM, by which unit() divides.
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, face->file.data(), std::ssize(face->file), 0, &face->face) != 0 ||
        !FT_IS_SCALABLE(face->face))
        return Error{"not a TrueType or OpenType font"};
    return std::shared_ptr<Font>(new Font(std::move(face), style));
}

Font::Font(std::unique_ptr<Face> face, const FontStyle& style)
    : _face(std::move(face)), _style(style), _lineHeight(_face->face->height * _face->unit())
{
    // Faces disagree on what their ascender means. Centring the capitals in the line centres every label in its box.
    _ascent = (_lineHeight + glyph(U'H').outline.bounds().height) / 2;
}

Font::~Font() = default;

const Font::Glyph& Font::glyph(char32_t character)
{
    // References into an unordered_map survive its growth, so the glyph returned stays valid. One
    // that fails to load remains as an empty outline without advance and is not tried again.
    const auto [entry, added] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!added)
        return glyph;

    FT_Face face = _face->face;
    glyph.index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        glyph.advance = static_cast<double>(face->glyph->metrics.horiAdvance) * _face->unit();
        glyph.outline = read_outline(face->glyph->outline, _face->unit());
    }
    return glyph;
}

double Font::kerning(const Glyph& left, const Glyph& right) const
{
    // Zeroed so that a failed lookup means no kerning.
    FT_Vector shift{};
    FT_Get_Kerning(_face->face, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return static_cast<double>(shift.x) * _face->unit();
}

double Font::extra_spacing(bool bold) const
{
    return _style.outline / 3 + (bold ? BOLD_WEIGHT / 2 : 0);
}

const Font::Picture& Font::picture(const Glyph& glyph, double pixelSize, int phase, bool bold)
{
    // The glyph index fills the upper half, then come the size in sixteenths of a pixel, two bits
    // of phase and one of boldness. Size 12.5, phase 2 and bold give 200 * 16 + 4 + 1 = 3205 below
    // the index. Sizes that round to the same sixteenth share a picture.
    const std::uint64_t key = std::uint64_t{glyph.index} << 32 | round_int(pixelSize * 16) << 4 | phase << 1 | bold;
    if (const auto known = _pictures.find(key); known != _pictures.end())
        return known->second;

    // Once the current generation is over its limit it becomes the older one, and what was left of
    // the older one is destroyed. That is why a picture's reference may not be kept across calls.
    if (_picturePixels > GENERATION_PIXELS) {
        _olderPictures = std::exchange(_pictures, {});
        _picturePixels = 0;
    }
    // A picture still in use moves to the current generation instead of being painted again, and
    // its pixels count there too.
    const auto older = _olderPictures.extract(key);
    const Picture& picture = _pictures[key] = older ? older.mapped() : paint(glyph, pixelSize, phase, bold);
    _picturePixels += picture.texture.width() * picture.texture.height();
    return picture;
}

Font::Picture Font::paint(const Glyph& glyph, double pixelSize, int phase, bool bold) const
{
    const double weight = bold ? BOLD_WEIGHT : 0;
    Drawing drawing;
    // The outline goes beneath the letter, which hides its inner half. At 0.07 and bold it is
    // 0.165 wide and reaches 0.0825 outwards; the bold letter covers 0.0125 of that, leaving 0.07
    // visible.
    if (_style.outline > 0)
        drawing.stroke(glyph.outline, 2 * _style.outline + weight, {_style.outlineColor});
    // For a regular letter the weight is 0 and the stroke adds no figure.
    drawing.stroke(glyph.outline, weight, {WHITE}).fill(glyph.outline, {WHITE});

    Transform toPixels{.a = pixelSize, .d = pixelSize, .tx = static_cast<double>(phase) / PHASES};
    // A clear pixel all round lets the edge fade out when the picture is turned or scaled.
    const Rect covered = toPixels.apply(drawing.bounds()).inflated(1, 1);
    // The corner is a whole pixel, so the fraction given by the phase stays in the picture. A left
    // edge at -1.4 gives a corner of -2, and the drawing moves right by 2.
    const Vec2 corner{std::floor(covered.x), std::floor(covered.y)};
    toPixels.tx -= corner.x;
    toPixels.ty -= corner.y;

    Bitmap bitmap(to_int(std::ceil(covered.right()) - corner.x), to_int(std::ceil(covered.bottom()) - corner.y));
    bitmap.draw(drawing, toPixels);
    return {Texture(std::move(bitmap)), corner};
}

} // namespace platform
