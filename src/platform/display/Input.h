#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

enum class Cursor {
    /// On an object: that of its container. On the stage: the ordinary arrow.
    AUTO,
    ARROW,
    HAND,
    TEXT,
};

enum class TouchPhase {
    /// The mouse moved with no button down.
    HOVER,
    BEGAN,
    MOVED,
    /// Still down, while the event is about another finger.
    STATIONARY,
    ENDED,
    /// Over without a release: a container captured the touch, or the window lost it. Undo the press, act on nothing.
    CANCELLED,
};

/// A finger, or the mouse.
struct Touch {
    static constexpr int MOUSE = 0;

    int id = MOUSE;
    TouchPhase phase = TouchPhase::HOVER;
    /// Stage points.
    Vec2 position = {};
    Vec2 previous = {};
    /// What the touch began on, wherever it has moved since; for a hover, what lies under it.
    DisplayObject* target = nullptr;
};

/// Bubbles from the touched object up to the stage. An object that the mouse has just left receives one more, which
/// holds no touch on it.
struct TouchEvent {
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    /// Every current touch, on this object or not.
    std::vector<Touch> touches;
    /// The object that the event bubbles from.
    DisplayObject* target = nullptr;

    /// The first touch on `object` or on anything inside it; null when there is none.
    const Touch* touch(const DisplayObject& object) const;
    const Touch* touch(const DisplayObject& object, TouchPhase phase) const;
    std::vector<Touch> touches_on(const DisplayObject& object, TouchPhase phase) const;
};

/// Bubbles from the object under the pointer up to the stage, until a listener sets `handled`.
struct WheelEvent {
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    /// Notches, positive away from the player.
    double delta = 0;
    Vec2 position = {};
    mutable bool handled = false;
};

/// Digits are named by their place on the keyboard, whatever its layout prints there.
enum class Key {
    BACKSPACE = 8,
    TAB = 9,
    ENTER = 13,
    /// Escape, or the device's back key.
    BACK = 27,
    SPACE = 32,
    PAGE_UP = 33,
    PAGE_DOWN = 34,
    END = 35,
    HOME = 36,
    LEFT = 37,
    UP = 38,
    RIGHT = 39,
    DOWN = 40,
    DELETE = 46,
    /// The main row runs from 48 to 57, the keypad from 96 to 105.
    DIGIT_0 = 48,
    KEYPAD_0 = 96,
};

constexpr Key digit_key(int digit, Key zero = Key::DIGIT_0)
{
    return static_cast<Key>(static_cast<int>(zero) + digit);
}

/// Sent to every visible object of the stage, the topmost first and the stage last, until a listener sets `handled`.
struct KeyEvent {
    static constexpr EventType<KeyEvent> KEY_DOWN{"keyDown"};

    Key key = {};
    /// True when raised again because the key is being held.
    bool repeat = false;
    mutable bool handled = false;

    /// 0 to 9 for a digit of the main row or of the keypad.
    std::optional<int> digit() const;
};

/// Typed characters, in UTF-8, while `Stage::set_text_input` is on. Delivered like a key.
struct TextInputEvent {
    static constexpr EventType<TextInputEvent> TEXT_INPUT{"textInput"};

    std::string text;
    mutable bool handled = false;
};

} // namespace platform
