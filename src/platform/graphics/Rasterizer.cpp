/*
 * Paints vector figures or a resampled picture straight into a bitmap's own memory through Cairo.
 * Both entry points leave early when there is nothing to paint on, then get a context that already
 * carries the transform, so paths, gradients and line widths are given in the coordinates of the
 * drawing or source picture. Owning pointers release the Cairo objects on return.
 */
#include "platform/graphics/Rasterizer.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Drawing.h"
#include "platform/graphics/Transform.h"

#include <cairo.h>

#include <memory>

namespace platform {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

/// A view of the bitmap's own pixels. Cairo has no read-only surfaces, hence the cast; sources are never written.
Surface surface_over(const Bitmap& bitmap)
{
    // The surface borrows the pixels, so the bitmap must outlive it. Rows are taken to follow each
    // other without gaps, four bytes to a pixel.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.premultiplied().data()));
    return {cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                bitmap.width() * 4),
            cairo_surface_destroy};
}

Context context_on(Bitmap& target, const Transform& transform)
{
    // The temporary surface pointer dies at the end of this statement; the context holds its own
    // reference.
    Context context{cairo_create(surface_over(target).get()), cairo_destroy};
    const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_set_matrix(context.get(), &matrix);
    return context;
}

void trace(cairo_t* context, const Path& path)
{
    for (const auto& [verb, points] : path.segments()) {
        // Moves and lines use only `end`; the first two points are the control points of a curve.
        const auto& [first, second, end] = points;
        switch (verb) {
        case Path::Verb::MOVE:
            cairo_move_to(context, end.x, end.y);
            break;
        case Path::Verb::LINE:
            cairo_line_to(context, end.x, end.y);
            break;
        case Path::Verb::CURVE:
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
            break;
        case Path::Verb::CLOSE:
            cairo_close_path(context);
            break;
        }
    }
}

void select_paint(cairo_t* context, const Drawing::Figure& figure)
{
    const Paint& paint = figure.paint;
    if (!paint.bottomColor) {
        cairo_set_source_rgba(context, red_of(paint.color) / 255.0, green_of(paint.color) / 255.0,
                              blue_of(paint.color) / 255.0, paint.alpha);
        return;
    }
    // The gradient runs from the top to the bottom of the path's bounds. The part of a stroke that
    // reaches beyond them takes the nearest end colour.
    const Rect area = figure.path.bounds();
    const Pattern gradient{cairo_pattern_create_linear(0, area.y, 0, area.bottom()), cairo_pattern_destroy};
    const auto add_stop = [&](double offset, Rgb color) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, red_of(color) / 255.0, green_of(color) / 255.0,
                                          blue_of(color) / 255.0, paint.alpha);
    };
    add_stop(0, paint.color);
    add_stop(1, *paint.bottomColor);
    // The context keeps a reference, so the gradient outlives the local pointer.
    cairo_set_source(context, gradient.get());
}

} // namespace

void rasterize(Bitmap& target, const Drawing& drawing, const Transform& transform)
{
    if (target.empty())
        return;
    const Context context = context_on(target, transform);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    for (const Drawing::Figure& figure : drawing.figures()) {
        select_paint(context.get(), figure);
        trace(context.get(), figure.path);
        // A width of zero or less means a filled figure. Stroking and filling both consume the
        // path, so the next figure starts with an empty one.
        if (figure.strokeWidth > 0) {
            cairo_set_line_width(context.get(), figure.strokeWidth);
            cairo_stroke(context.get());
        } else {
            cairo_fill(context.get());
        }
    }
}

void rasterize(Bitmap& target, const Bitmap& source, const Transform& transform, bool smooth)
{
    if (target.empty() || source.empty())
        return;
    const Context context = context_on(target, transform);
    cairo_set_source_surface(context.get(), surface_over(source).get(), 0, 0);
    // Borrowed from the context, so it must not be destroyed here. Setting a source makes a new
    // pattern, hence the filter and extension are set afterwards.
    cairo_pattern_t* pattern = cairo_get_source(context.get());
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Repeating the edge pixels keeps the rim of an opaque picture opaque, so that tiles meet without a seam.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // Without smoothing, a pixel of the target is either painted or left alone, never blended at
    // the rim.
    if (!smooth)
        cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
    // Bounds the painting to the picture, as the padded source itself has no end.
    cairo_rectangle(context.get(), 0, 0, source.width(), source.height());
    cairo_fill(context.get());
}

} // namespace platform
