#pragma once

#include <filesystem>
#include <string>

/// What the operating system knows or does for a program, window or no window.
namespace platform::desktop {

/// The folder that holds the running program.
std::filesystem::path program_folder();
/// The user's folder for this application's files, made when missing; empty when there can be none.
std::filesystem::path storage_folder(const std::string& application);

/// Logs the message and, where there is a display, shows it in a box and waits for the player to close that.
void show_fatal_error(const std::string& title, const std::string& message);

} // namespace platform::desktop
