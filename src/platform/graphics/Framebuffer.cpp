/*
 * Gives frames an off-screen surface and copies finished pixels back into a bitmap. Drawing and
 * reading use separate binding points, so reading a surface leaves the target of drawing as it
 * was.
 */
#include "platform/graphics/Framebuffer.h"

#include "platform/graphics/Bitmap.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace platform {

Framebuffer::Framebuffer(int width, int height) : _width(width), _height(height)
{
    glGenRenderbuffers(1, &_storage);
    glBindRenderbuffer(GL_RENDERBUFFER, _storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_name);
    // The attachment below goes to whichever framebuffer is bound for drawing. The new surface
    // therefore stays the target after construction.
    bind();
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _storage);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &_name);
    glDeleteRenderbuffers(1, &_storage);
}

void Framebuffer::bind() const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _name);
}

Bitmap Framebuffer::read() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _name);
    return read_pixels(_width, _height);
}

Bitmap Framebuffer::read_window(int width, int height)
{
    // Name 0 is the window's own surface.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return read_pixels(width, height);
}

Bitmap Framebuffer::read_pixels(int width, int height)
{
    Bitmap bitmap(width, height);
    const auto pixels = bitmap.premultiplied();
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // The device counts its rows from the bottom.
    const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width(); };
    // Swaps rows from the outside in. Of 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < bitmap.height() / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height() - 1 - y));
    // Whatever opacity blending left in the surface is overwritten with 255.
    for (std::uint32_t& pixel : pixels)
        pixel = opaque(swap_red_and_blue(pixel));
    return bitmap;
}

} // namespace platform
