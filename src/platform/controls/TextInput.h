#pragma once

#include "platform/controls/Control.h"

#include <memory>
#include <string>

namespace platform {

class Label;
class Quad;
class SkinShape;
class Timer;

/// One line of editable text, which shows a prompt while it is empty. A touch gives it the keyboard; Enter or a touch
/// elsewhere takes it back.
class TextInput : public Control {
public:
    TextInput(const Theme& theme, std::string prompt);
    ~TextInput() override;

    std::string text() const;
    void set_text(std::string_view text);

    /// Only an enabled input that is on the stage takes the keyboard.
    void set_focused(bool focused);

protected:
    void validate() override;

private:
    void on_stage_touch(const TouchEvent& event);
    void on_key(const KeyEvent& event);
    void on_text(const TextInputEvent& event);
    /// Replaces `count` characters from `first` on, and leaves the caret after the new ones.
    void edit(std::size_t first, std::size_t count, std::u32string_view characters);
    double advance(std::size_t count) const;

    std::string _prompt;
    std::u32string _characters;
    std::size_t _caret = 0;
    bool _focused = false;
    std::shared_ptr<SkinShape> _field;
    std::shared_ptr<Container> _line;
    std::shared_ptr<Label> _label;
    std::shared_ptr<Quad> _caretBar;
    std::unique_ptr<Timer> _blink;
};

} // namespace platform
