#include "tarvel/application/Main.h"
#include "platform/audio/Mixer.h"
#include "platform/core/EventLoop.h"
#include "platform/files/Files.h"
#include "platform/window/Desktop.h"
#include "platform/window/DesktopWindow.h"
#include "tarvel/jeuModele/MainJeu.h"

#include <random>

using namespace tarvel;

namespace {

constexpr const char* TITLE = "Tarvel";
/// The menus and the overlay are laid out, and their texts worded, for this size at least: the window never shrinks
/// below it.
constexpr Vec2 FIRST_SIZE{640, 400};

/// Beside the program where it was built, under the prefix's "share" where it was installed.
std::filesystem::path application_folder()
{
    const std::filesystem::path program = desktop::program_folder();
    std::error_code ignored;
    return is_directory(program / "content", ignored) ? program / "content" : program / "../share/tarvel";
}

Result<> play()
{
    EventLoop loop(std::random_device{}());
    Result<std::unique_ptr<DesktopWindow>> opened = DesktopWindow::open(loop, TITLE, FIRST_SIZE);
    if (!opened)
        return opened.error();
    DesktopWindow& window = **opened;
    const socle::Dossiers folders{application_folder(), desktop::storage_folder("tarvel")};
    if (const Result<Bytes> icon = Folder(loop, folders.application).read("images/icon.png"))
        window.set_icon(*icon);
    const std::unique_ptr<Mixer> mixer = Mixer::open(loop);

    application::Main game(window, *mixer, folders, jeuModele::MainJeu::PORT_MULTIJOUEUR);
    window.run();
    game.terminer();
    if (!game.echec().empty())
        return Error{game.echec()};
    return {};
}

} // namespace

int main()
{
    const Result<> outcome = play();
    if (!outcome)
        desktop::show_fatal_error(TITLE, outcome.error().message);
    return outcome ? 0 : 1;
}
