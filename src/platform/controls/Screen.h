#pragma once

#include "platform/controls/Button.h"

namespace platform {

/// A page of a `Navigator`. Its header, which appears with its first part, holds a title or a control in the middle, a
/// back button on the left and an action on the right. The back key does what the back button does.
class Screen : public Control {
public:
    explicit Screen(const Theme& theme) : Control(theme, {}) {}

    void set_title(std::string title);
    void set_header_control(std::shared_ptr<Control> control);
    Button& add_back_button(std::string label);
    Button& add_action_button(std::string label);
    void set_header_scale(double scale) { change(_headerScale, scale); }

    /// What the header leaves of the screen.
    Rect body() const;

protected:
    void validate() override;

private:
    Container& header();
    void on_key(const KeyEvent& event);

    double _headerScale = 1;
    std::shared_ptr<Container> _header;
    std::shared_ptr<SkinShape> _bar;
    std::shared_ptr<Label> _title;
    std::shared_ptr<Control> _control;
    std::shared_ptr<Button> _back;
    std::shared_ptr<Button> _action;
};

} // namespace platform
