/*
 * Keeps a line of text as code points with a caret among them, and edits it from keys and typed
 * text while focused. Insertions, deletions and `set_text` all pass through `edit`, which keeps
 * the caret in step and raises `CHANGE`. Focus follows touches seen on the whole stage, and
 * switches the stage's text input and the blinking caret on and off. `validate` slides text and
 * caret together.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "platform/core/Timer.h"
#include "platform/core/Utf8.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

constexpr double DEFAULT_WIDTH = 400;
constexpr double CARET_WIDTH = 2;
/// Milliseconds shown, then as many hidden: a caret that fades would have every frame drawn.
constexpr double BLINK_PERIOD = 500;

} // namespace

TextInput::TextInput(const Theme& theme, std::string prompt)
    : Control(theme, {DEFAULT_WIDTH, Theme::CONTROL_HEIGHT}), _prompt(std::move(prompt)),
      _field(add<SkinShape>(theme, Skin::FIELD)), _line(add<Container>()), _label(_line->add<Label>(theme)),
      _caretBar(_line->add<Quad>(CARET_WIDTH, Theme::TEXT_SIZE + 4, Theme::TITLE))
{
    _line->set_touchable(false);
    set_cursor(Cursor::TEXT);
    on(KeyEvent::KEY_DOWN, *this, &TextInput::on_key);
    on(TextInputEvent::TEXT_INPUT, *this, &TextInput::on_text);
    // Listening on the stage lets the input see touches that land elsewhere, which take its focus
    // away.
    on(StageEvent::ADDED_TO_STAGE, *this,
       [this] { stage()->on(TouchEvent::TOUCH, *this, &TextInput::on_stage_touch); });
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] {
        // Focus goes while `stage()` can still be reached, since `set_focused` does nothing
        // without one.
        set_focused(false);
        stage()->off(*this);
    });
}

// Defined here because `Timer` is only declared in the header, and `unique_ptr` needs the complete
// type to destroy it.
TextInput::~TextInput() = default;

std::string TextInput::text() const
{
    return utf8::encode(_characters);
}

void TextInput::set_text(std::string_view text)
{
    // Replaces everything, so the caret ends up behind the last character.
    edit(0, _characters.size(), utf8::decode(text));
}

void TextInput::set_focused(bool focused)
{
    // The stage is tested first, so that off the stage `_focused` stays as it was.
    if (!stage() || !change(_focused, focused && enabled()))
        return;
    stage()->set_text_input(_focused);
    // The caret may have been in a hidden phase when the last timer went; each new focus starts
    // with it shown.
    _caretBar->set_alpha(1);
    _blink.reset();
    if (!_focused)
        return;
    _blink = std::make_unique<Timer>(stage()->loop(), *this, BLINK_PERIOD, 0,
                                     [this] { _caretBar->set_alpha(_caretBar->alpha() > 0 ? 0 : 1); });
    _blink->start();
}

void TextInput::validate()
{
    _field->show(local_bounds(), {.selected = _focused});
    const Theme::Lettering room = theme().lettering(Skin::FIELD, {});
    const double width = size().x - room.left - room.right;
    _line->set_x(room.left);
    _line->set_clip(Rect{0, 0, width, size().y});

    // A text longer than the field slides so that the caret stays in sight.
    const double caretX = advance(_caret);
    // With a width of 300 and the caret at 350, the line slides by 52, which leaves the caret at
    // 298 with its 2 units just inside the edge.
    const double slide = std::max(0.0, caretX + CARET_WIDTH - width);
    _label->set_text(_characters.empty() ? _prompt : text());
    _label->set_color(_characters.empty() ? Theme::DIM_TEXT : Theme::TEXT);
    _label->set_position(-slide, (size().y - _label->height()) / 2);
    _caretBar->set_position(caretX - slide, (size().y - _caretBar->height()) / 2);
    _caretBar->set_visible(_focused);
}

void TextInput::on_stage_touch(const TouchEvent& event)
{
    // Only the beginning of a touch decides; moves and releases leave the focus alone.
    if (event.touch(*stage(), TouchPhase::BEGAN))
        set_focused(event.touch(*this, TouchPhase::BEGAN) != nullptr);
}

void TextInput::on_key(const KeyEvent& event)
{
    // The back key stays unhandled, so that a screen can still act on it.
    if (!_focused || event.key == Key::BACK)
        return;
    // While focused, every other key is claimed, even one that changes nothing here.
    event.handled = true;
    // At the start `before` equals the caret, so backspace removes no characters.
    const std::size_t before = _caret > 0 ? _caret - 1 : 0;
    switch (event.key) {
    case Key::BACKSPACE:
        edit(before, _caret - before, {});
        break;
    case Key::DELETE:
        // At the end of the text nothing is left to remove: `replace` cuts the count down to what
        // is there.
        edit(_caret, 1, {});
        break;
    case Key::LEFT:
        change(_caret, before);
        break;
    case Key::RIGHT:
        // The caret may stand behind the last character, but no further.
        change(_caret, std::min(_caret + 1, _characters.size()));
        break;
    case Key::HOME:
        change(_caret, std::size_t{0});
        break;
    case Key::END:
        change(_caret, _characters.size());
        break;
    case Key::ENTER:
        set_focused(false);
        break;
    default:
        break;
    }
}

void TextInput::on_text(const TextInputEvent& event)
{
    if (!_focused)
        return;
    event.handled = true;
    edit(_caret, 0, utf8::decode(event.text));
}

void TextInput::edit(std::size_t first, std::size_t count, std::u32string_view characters)
{
    // `first` must not lie past the end, or `replace` throws. Working on a copy lets `change`
    // compare old and new text. Replacing 2 characters from 1 on in "abcd" with "x" gives "axd"
    // and a caret of 2.
    std::u32string edited = _characters;
    edited.replace(first, count, characters);
    // Moved before the event, so listeners find text and caret in agreement.
    change(_caret, first + characters.size());
    if (change(_characters, std::move(edited)))
        emit(ControlEvent::CHANGE);
}

double TextInput::advance(std::size_t count) const
{
    // Blanks at the end of a line have no width, so the text is measured up to a mark.
    return Label(theme(), utf8::encode(_characters.substr(0, count)) + "|").width() - Label(theme(), "|").width();
}

} // namespace platform
