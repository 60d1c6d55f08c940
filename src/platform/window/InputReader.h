#pragma once

#include "platform/display/TouchRouter.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace platform {

class Window;

/// Empties the system's event queue into a window and its stage.
class InputReader {
public:
    explicit InputReader(Window& window) : _window(window) {}

    void poll();

private:
    void read(const SDL_Event& event);
    void read_mouse(TouchPhase phase, int x, int y);
    void read_finger(TouchPhase phase, const SDL_Event& event);
    void read_window_notice(int notice);
    void flush_pointers();

    Window& _window;
    /// Kept until the queue is empty or another kind of event comes, so that fingers are reported together.
    std::vector<PointerInput> _pointers;
    /// From the system's finger numbers to touch ids.
    std::map<std::int64_t, int> _fingers;
    int _lastTouchId = Touch::MOUSE;
    Vec2 _mouse;
    bool _mouseDown = false;
};

} // namespace platform
