/*
 * Turns SDL events into touches, keys, text and wheel turns for the stage, and into notices of the
 * window. Mouse and finger events are gathered in `_pointers` and passed on together; keys, text
 * and the wheel first flush that list, so the stage receives everything in the order it happened.
 * `_mouseDown` and `_fingers` remember what is held between calls, and losing the focus clears
 * both.
 */
#include "platform/window/InputReader.h"

#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Several places may give one key: both Enter keys are the same to the stage, and Escape acts as
// the back key of a telephone.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_BACKSPACE, Key::BACKSPACE},
    {SDL_SCANCODE_TAB, Key::TAB},
    {SDL_SCANCODE_RETURN, Key::ENTER},
    {SDL_SCANCODE_KP_ENTER, Key::ENTER},
    {SDL_SCANCODE_ESCAPE, Key::BACK},
    {SDL_SCANCODE_AC_BACK, Key::BACK},
    {SDL_SCANCODE_SPACE, Key::SPACE},
    {SDL_SCANCODE_PAGEUP, Key::PAGE_UP},
    {SDL_SCANCODE_PAGEDOWN, Key::PAGE_DOWN},
    {SDL_SCANCODE_END, Key::END},
    {SDL_SCANCODE_HOME, Key::HOME},
    {SDL_SCANCODE_LEFT, Key::LEFT},
    {SDL_SCANCODE_UP, Key::UP},
    {SDL_SCANCODE_RIGHT, Key::RIGHT},
    {SDL_SCANCODE_DOWN, Key::DOWN},
    {SDL_SCANCODE_DELETE, Key::DELETE},
};

/// By place rather than by symbol: the main row of a French keyboard gives digits only with the shift key.
std::optional<Key> key_at(SDL_Scancode place)
{
    // Both rows of digits run from 1 to 9, then 0.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0)
        return digit_key((place - SDL_SCANCODE_1 + 1) % 10);
    // Keypad 1 gives (0 + 1) % 10 = 1, and keypad 0, nine places on, gives (9 + 1) % 10 = 0.
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_0)
        return digit_key((place - SDL_SCANCODE_KP_1 + 1) % 10, Key::KEYPAD_0);
    // A place outside the table gives no key, and its event is dropped by `read`.
    const auto* known = std::ranges::find(KEYS, place, &std::pair<SDL_Scancode, Key>::first);
    return known == std::end(KEYS) ? std::nullopt : std::optional(known->second);
}

} // namespace

void InputReader::poll()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        read(event);
    // Pointers that no other kind of event followed are still waiting at the end of the queue.
    flush_pointers();
}

void InputReader::read(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Motion without the left button is only a hover; with it, it continues the touch that the
        // button began.
        return read_mouse(_mouseDown ? TouchPhase::MOVED : TouchPhase::HOVER, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The other buttons are ignored, so they neither begin nor end a touch.
        if (event.button.button == SDL_BUTTON_LEFT) {
            _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            read_mouse(_mouseDown ? TouchPhase::BEGAN : TouchPhase::ENDED, event.button.x, event.button.y);
        }
        return;
    case SDL_FINGERDOWN:
        return read_finger(TouchPhase::BEGAN, event);
    case SDL_FINGERMOTION:
        return read_finger(TouchPhase::MOVED, event);
    case SDL_FINGERUP:
        return read_finger(TouchPhase::ENDED, event);
    case SDL_MOUSEWHEEL:
        flush_pointers();
        // A purely sideways turn is ignored. The event is sent to the mouse's last known place.
        if (event.wheel.y != 0)
            _window.stage().send_wheel(event.wheel.y, _mouse);
        return;
    case SDL_KEYDOWN:
        flush_pointers();
        // Holding the back key must not leave one screen after another.
        if (const auto key = key_at(event.key.keysym.scancode); key && !(*key == Key::BACK && event.key.repeat))
            _window.stage().send_key(*key, event.key.repeat != 0);
        return;
    case SDL_TEXTINPUT:
        flush_pointers();
        return _window.stage().send_text(event.text.text);
    case SDL_WINDOWEVENT:
        return read_window_notice(event.window.event);
    case SDL_QUIT:
        return _window.exit();
    default:
        return;
    }
}

void InputReader::read_mouse(TouchPhase phase, int x, int y)
{
    _mouse = {static_cast<double>(x), static_cast<double>(y)};
    _pointers.push_back({Touch::MOUSE, phase, _mouse});
}

void InputReader::read_finger(TouchPhase phase, const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A laptop's pad reports fingers too, but it is the mouse that they move.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL may give a later finger the number of an earlier one, so each contact gets a fresh id.
    // Counting up from `Touch::MOUSE` keeps fingers apart from the mouse.
    if (phase == TouchPhase::BEGAN)
        _fingers[finger.fingerId] = ++_lastTouchId;
    const auto known = _fingers.find(finger.fingerId);
    // A finger whose start was not seen, or that was forgotten when the focus was lost, has no
    // touch to continue.
    if (known == _fingers.end())
        return;

    // SDL gives finger positions as fractions of the window: 0.5 across a stage 800 points wide is
    // 400.
    const Vec2 size = _window.stage().size();
    _pointers.push_back({known->second, phase, {finger.x * size.x, finger.y * size.y}});
    if (phase == TouchPhase::ENDED)
        _fingers.erase(known);
}

void InputReader::read_window_notice(int notice)
{
    if (notice == SDL_WINDOWEVENT_EXPOSED || notice == SDL_WINDOWEVENT_RESTORED) {
        // The system may have discarded what the window showed, so it is drawn again even if the
        // stage did not change.
        _window.stage().redraw();
    } else if (notice == SDL_WINDOWEVENT_LEAVE && !_mouseDown) {
        // The pointer is gone, so its hover ends. While the button is held the touch goes on,
        // since a drag may leave the window and return.
        _pointers.push_back({Touch::MOUSE, TouchPhase::CANCELLED, _mouse});
    } else if (notice == SDL_WINDOWEVENT_FOCUS_GAINED) {
        _window.emit(WindowEvent::ACTIVATE);
    } else if (notice == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases will go to another window.
        flush_pointers();
        // The order matters: touches still waiting are delivered first, so that `cancel_all`
        // reaches them too. Delivered afterwards, they would begin with no release to end them.
        _mouseDown = false;
        _fingers.clear();
        _window.stage().touches().cancel_all();
        _window.emit(WindowEvent::DEACTIVATE);
    }
}

void InputReader::flush_pointers()
{
    // The list is emptied before the stage sees it, so no pointer is delivered twice.
    _window.stage().touches().process(std::exchange(_pointers, {}));
}

} // namespace platform
