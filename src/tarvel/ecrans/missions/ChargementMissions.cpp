/*
 * Builds the list of a campaign's missions from its numbered folders. Folder names are first
 * sorted by number through a map, then each folder's mission file is read and checked. A folder
 * with a bad name or a bad file costs a warning and its own place in the list, never the other
 * missions.
 */
#include "tarvel/ecrans/missions/ChargementMissions.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tarvel/ecrans/partie/Configurations.h"

#include <charconv>
#include <map>
#include <optional>

namespace tarvel::ecrans {

namespace {

// Accepts the prefix followed by a positive number and nothing else: "mission12" gives 12, while
// "mission", "mission0" and "mission12b" give nothing. A number too large for an int is refused as
// well.
std::optional<int> numero(std::string_view dossier)
{
    constexpr std::string_view PREFIXE = "mission";
    if (!dossier.starts_with(PREFIXE))
        return std::nullopt;
    int valeur = 0;
    const char* fin = dossier.data() + dossier.size();
    const auto [suite, erreur] = std::from_chars(dossier.data() + PREFIXE.size(), fin, valeur);
    // Parsing stops at the first character that is not a digit, so reaching the end proves that
    // the whole rest of the name was the number.
    return erreur == std::errc() && suite == fin && valeur > 0 ? std::optional(valeur) : std::nullopt;
}

Result<Mission> lire(const Folder& application, const std::string& chemin)
{
    const auto texte = application.read_text(chemin + "mission.js");
    if (!texte)
        return texte.error();
    const auto fichier = json::parse(*texte);
    if (!fichier)
        return fichier.error();
    if (!fichier->is_object() || fichier->size() != 1)
        return Error{"expected an object with one key, the mission's id"};

    // The file's single key is the mission's id and its value the mission itself.
    const Json& mission = fichier->front();
    if (!configuration_complete(json::get(mission, "config")))
        return Error{"its config lacks towns, waves or land"};
    return Mission{.id = fichier->begin().key(),
                   .chemin = chemin,
                   .name = json::get(mission, "name"),
                   .description = json::get(mission, "description"),
                   .point = {json::number(mission, "x"), json::number(mission, "y")},
                   .config = json::get(mission, "config")};
}

} // namespace

std::string ChargementMissions::dossier(int campagne)
{
    return "missions/campaign" + std::to_string(campagne) + "/";
}

std::vector<Mission> ChargementMissions::lister(const Folder& application, int campagne)
{
    // The map's keys put mission 10 after mission 2, where sorting by name would not.
    std::map<int, std::string> dossiers;
    for (const FileEntry& entree : application.list(dossier(campagne))) {
        if (!entree.isFolder)
            continue;
        if (const auto no = numero(entree.name))
            dossiers[*no] = dossier(campagne) + entree.name + "/";
        else
            log::warn("{}: not a numbered mission folder", entree.path);
    }

    std::vector<Mission> missions;
    for (const auto& [no, chemin] : dossiers) {
        if (auto mission = lire(application, chemin))
            missions.push_back(*std::move(mission));
        else
            log::warn("{}: mission skipped: {}", chemin, mission.error().message);
    }
    return missions;
}

} // namespace tarvel::ecrans
