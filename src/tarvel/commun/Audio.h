#pragma once

#include "tarvel/Plateforme.h"

#include <set>
#include <string>

namespace platform {

class Folder;
class Mixer;
} // namespace platform

namespace tarvel::commun {

class Assets;

/// The sound effects and their volume.
class Audio {
public:
    Audio(Mixer& sortie, const Folder& application, Assets& assets)
        : _sortie(sortie), _application(application), _assets(assets)
    {
    }

    /// From 0 to 1.
    double volumeBruitages = 1;

    /// Plays a file of the application folder at `niveau` × `volumeBruitages`. It is loaded on first use and then kept
    /// among the assets; one that cannot be loaded is logged once and stays silent.
    void jouer(const std::string& fichier, double niveau);

private:
    Mixer& _sortie;
    const Folder& _application;
    Assets& _assets;
    std::set<std::string> _illisibles;
};

} // namespace tarvel::commun
