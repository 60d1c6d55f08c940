// Plays one game without a window, as fast as it can, and prints how it went as one line of JSON.

#include "headless/Arguments.h"
#include "headless/Partie.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace tarvel;
using namespace tarvel::headless;

// Exit status for a bad command line and for a game that cannot be prepared, started or saved. A
// lost game still exits with 0.
constexpr int ENTREE_INUTILISABLE = 2;

std::filesystem::path contenu_du_programme()
{
    std::error_code erreur;
    // If the link cannot be read, read_symlink returns an empty path, which leaves "content"
    // relative to the current folder.
    return std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path() / "content";
}

Result<Lancement> preparer(const Arguments& arguments)
{
    Result<Lancement> lancement = Lancement::lire(arguments.config, arguments.difficulte);
    if (!lancement) {
        return lancement;
    }
    lancement->graine = arguments.graine;
    if (!arguments.aCharger.empty()) {
        Result<Bytes> monde = read_file(arguments.aCharger);
        if (!monde) {
            return monde.error();
        }
        // Partie takes an empty `monde` to mean a new game, so an empty file would silently start
        // one instead of resuming.
        if (monde->empty()) {
            return Error{fmt::format("{} is empty", arguments.aCharger.string())};
        }
        lancement->monde = std::move(*monde);
    }
    return lancement;
}

Result<> sauver(Partie& partie, const std::filesystem::path& fichier)
{
    const Result<Bytes> monde = partie.sauvegarder();
    return monde ? write_file(std::filesystem::absolute(fichier), *monde) : monde.error();
}

Result<Bilan> jouer(const Arguments& arguments)
{
    Result<Lancement> lancement = preparer(arguments);
    if (!lancement) {
        return lancement.error();
    }
    // Declared before `partie`, which keeps a reference to it and must be destroyed first.
    const Contenu contenu(arguments.contenu.empty() ? contenu_du_programme() : arguments.contenu);
    Partie partie(contenu, std::move(*lancement));
    if (const Result<> depart = partie.demarrer(); !depart) {
        return depart.error();
    }
    // The returned outcome can be ignored because bilan reports it as well.
    partie.jouer(arguments.minutes);
    if (!arguments.aSauver.empty()) {
        // A failed save replaces the report: the caller gets the error and no summary, even though
        // the game was played.
        if (const Result<> ecrit = sauver(partie, arguments.aSauver); !ecrit) {
            return ecrit.error();
        }
    }
    return partie.bilan();
}

} // namespace

int main(int argc, char** argv)
{
    // Taken before anything else, so "wall_seconds" covers loading the content and saving as well
    // as play.
    const auto debut = std::chrono::steady_clock::now();
    const Result<Arguments> arguments = Arguments::lire(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!arguments) {
        fmt::print(stderr, "tarvel-headless: {}\n{}\n", arguments.error().message, Arguments::USAGE);
        return ENTREE_INUTILISABLE;
    }
    const Result<Bilan> bilan = jouer(*arguments);
    if (!bilan) {
        fmt::print(stderr, "tarvel-headless: {}\n", bilan.error().message);
        return ENTREE_INUTILISABLE;
    }

    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    Json rapport = bilan->rapport();
    // Rounded to the millisecond: 1.23456 s is printed as 1.235.
    rapport["wall_seconds"] = std::round(duree.count() * 1000) / 1000;
    // Standard output receives only this line, while errors go to stderr, so a script can parse
    // the output directly.
    fmt::print("{}\n", json::dump(rapport));
    return 0;
}
