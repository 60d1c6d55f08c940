#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"

#include <string>
#include <vector>

namespace platform {
class Folder;
}

namespace tarvel::ecrans {

/// One mission of a campaign, as its file describes it.
struct Mission {
    std::string id;
    /// Its folder, with the final separator.
    std::string chemin;
    /// Texts by language code.
    Json name;
    Json description;
    /// In pixels of the world map's picture.
    Vec2 point;
    Json config;
};

/// Reads the missions of a campaign from the application folder.
struct ChargementMissions {
    /// With the final separator.
    static std::string dossier(int campagne = 1);
    /// In the order of their folders' numbers. A mission that cannot be played is logged and left out.
    static std::vector<Mission> lister(const Folder& application, int campagne = 1);
};

} // namespace tarvel::ecrans
