#pragma once

namespace platform {

class Bitmap;

/// A surface to draw a frame into, away from any window.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    /// If it was the target of drawing, the window's surface takes its place.
    ~Framebuffer();

    int width() const { return _width; }
    int height() const { return _height; }

    /// Makes it the target of drawing.
    void bind() const;
    /// What was drawn, as an opaque picture.
    Bitmap read() const;
    /// The same from the window's own surface, before it is shown: the frame just drawn, of that many pixels.
    static Bitmap read_window(int width, int height);

private:
    /// From the bound read framebuffer.
    static Bitmap read_pixels(int width, int height);

    int _width;
    int _height;
    unsigned _name = 0;
    unsigned _storage = 0;
};

} // namespace platform
