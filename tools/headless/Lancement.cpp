/*
 * Builds a Lancement from a JSON file, keeping an ordinary configuration as it was read and having
 * configurer_mission build that of a mission.
 */
#include "headless/Lancement.h"

#include "platform/files/Files.h"
#include "tarvel/ecrans/partie/Configurations.h"

#include <fmt/core.h>

namespace tarvel::headless {

Result<Lancement> Lancement::lire(const std::filesystem::path& fichier, int difficulte)
{
    const Result<Json> texte = json::parse_object(read_file(fichier));
    if (!texte) {
        return Error{fmt::format("{}: {}", fichier.string(), texte.error().message)};
    }

    // A mission file holds one key, the mission's id.
    const bool mission = texte->size() == 1 && json::get(texte->front(), "config").is_object();
    if (!mission) {
        return Lancement{*texte};
    }
    const Json& config = json::get(texte->front(), "config");
    // Difficulty 1 to 6 becomes 0 to 5 here. The path is made absolute first because a bare
    // "m.json" has an empty parent, which Partie would take for an ordinary game.
    Lancement lancement{ecrans::configurer_mission(config, "", difficulte - 1, ""),
                        std::filesystem::absolute(fichier).parent_path()};
    if (config.contains("persos")) {
        lancement.config["persos"] = config["persos"];
    }
    return lancement;
}

} // namespace tarvel::headless
