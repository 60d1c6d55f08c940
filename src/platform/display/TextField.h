#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/TextFormat.h"

#include <memory>
#include <string>

namespace platform {

/// Which sides of a text field follow its text.
enum class AutoSize { NONE, WIDTH, HEIGHT, BOTH };

/// Text aligned in a box: `add<TextField>(fonts, 320, 40, "Hello", TextFormat{.font = "body", .size = 16})`.
///
/// Lines break between words; text that does not fit overflows the box rather than being cut. Letters are painted at
/// their size on the screen, so they are sharp at any scale, and are shared between fields, so a change costs little.
class TextField : public DisplayObject {
public:
    TextField(const Fonts& fonts, double width, double height, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return _text; }
    void set_text(std::string text);
    const TextFormat& format() const { return _format; }
    void set_format(TextFormat format);
    void set_color(Rgb color) { assign(_format.color, color); }
    void set_font_size(double size);
    void set_align(HAlign horizontal, VAlign vertical);

    /// A field whose width follows its text does not wrap.
    void set_auto_size(AutoSize autoSize);
    /// Shows the text as much smaller than its format says as it takes to fit the box.
    void set_shrink_to_fit(bool shrink);

    void set_width(double width) override;
    void set_height(double height) override;
    /// The box.
    Rect local_bounds() const override;
    /// What the lines themselves cover, in the field's coordinates.
    Rect text_bounds() const;
    /// The size that the letters are set at: the format's, or less where the text shrinks to fit.
    double shown_size() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Typeset;

    Typeset& typeset() const;
    Vec2 box_size() const;
    bool width_follows_text() const { return _autoSize == AutoSize::WIDTH || _autoSize == AutoSize::BOTH; }
    bool height_follows_text() const { return _autoSize == AutoSize::HEIGHT || _autoSize == AutoSize::BOTH; }

    template <class T>
    void change(T& property, T value);

    const Fonts& _fonts;
    Vec2 _size;
    std::string _text;
    TextFormat _format;
    AutoSize _autoSize = AutoSize::NONE;
    bool _shrinkToFit = false;
    /// Made when needed and dropped at every change.
    mutable std::unique_ptr<Typeset> _typeset;
    double _lastMagnification = 0;
};

} // namespace platform
