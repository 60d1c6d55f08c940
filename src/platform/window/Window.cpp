/*
 * Holds the stage and the exit flag that the kinds of window share.
 */
#include "platform/window/Window.h"

#include <utility>

namespace platform {

Window::Window(EventLoop& loop, Vec2 size, SystemInfo system)
    : _stage(std::make_shared<Stage>(loop, size)), _system(std::move(system))
{
}

void Window::capture_next_frame(const Object& owner, std::function<void(Bitmap)> done)
{
    (void)owner;
    const auto answer = std::move(done);
    answer(capture());
}

void Window::exit()
{
    // The flag is set before listeners hear of it, so one that calls `exit` again raises nothing.
    if (!std::exchange(_exiting, true))
        emit(WindowEvent::EXITING);
}

} // namespace platform
