/*
 * Asks SDL for the program's folders and shows its error box.
 */
#include "platform/window/Desktop.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <memory>

namespace platform::desktop {

namespace {

// SDL leaves freeing these strings to the caller; the owner does it once the path has been built.
// Null, SDL's sign of failure, becomes an empty path.
std::filesystem::path take_path(char* path)
{
    const std::unique_ptr<char, decltype(&SDL_free)> owner(path, SDL_free);
    return path ? path : "";
}

} // namespace

std::filesystem::path program_folder()
{
    return take_path(SDL_GetBasePath());
}

std::filesystem::path storage_folder(const std::string& application)
{
    std::filesystem::path folder = take_path(SDL_GetPrefPath("", application.c_str()));
    if (folder.empty())
        log::error("No storage folder: {}", SDL_GetError());
    return folder;
}

void show_fatal_error(const std::string& title, const std::string& message)
{
    // Logged first, because the box blocks until the user closes it.
    log::error("{}", message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace platform::desktop
