#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Texture.h"

#include <optional>
#include <string>

namespace platform {

class Image;
class Label;
class SkinShape;

/// A skin with a label, and if need be an icon, that raises `ControlEvent::TRIGGERED`. Check boxes, tabs and the rows
/// of lists are buttons in other skins.
class Button : public Control {
public:
    static constexpr EventType<ControlEvent> PRESSED{"pressed"};

    /// As wide as its label asks.
    explicit Button(const Theme& theme, std::string label = {}, Skin skin = Skin::BUTTON);

    const std::string& label() const;
    /// Keeps the width.
    void set_label(std::string label);
    void fit_label();
    /// Shown before the label, no higher than `height`.
    void set_icon(Texture icon, double height);

    /// For good: the button keeps its look but no longer answers to the mouse or to touches.
    void make_inert();

    bool selected() const { return _selected; }
    void set_selected(bool selected);
    /// Held down by a touch that is still on it.
    bool pressed() const { return _pressed; }

protected:
    void validate() override;
    virtual void trigger() { emit(ControlEvent::TRIGGERED); }
    /// What a derived class keeps for itself at the right end.
    virtual double reserved_width() const { return 0; }
    Theme::Lettering lettering() const;

private:
    SkinState state() const;
    void on_touch(const TouchEvent& event);
    void follow(const Touch& touch);

    std::shared_ptr<SkinShape> _skin;
    std::shared_ptr<Image> _icon;
    std::shared_ptr<Label> _label;
    std::optional<int> _touchId;
    bool _hovered = false;
    bool _pressed = false;
    bool _selected = false;
};

} // namespace platform
