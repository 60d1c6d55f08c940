#pragma once

#include "tarvel/Plateforme.h"

#include <string_view>

namespace platform {
class EventDispatcher;
class EventLoop;
struct Files;
class HttpClient;
class Stage;
class Theme;
class Window;
} // namespace platform

namespace tarvel::audio {
class Musiques;
}

namespace tarvel::sauvegardes {
struct Sauvegardes;
}

namespace tarvel::commun {

class Audio;
class Chargement;
class Langues;

/// The graphics settings in force. The qualities are those of the start-up; the night switch follows the settings.
struct Graphismes {
    double qualitePersos = 1;
    double qualiteTerrain = 1;
    bool nuit = true;
};

/// What the shell owns and lends to every screen and view of the interface thread. It outlives them all.
struct Services {
    EventLoop& loop;
    Files& files;
    Window& window;
    Stage& stage;
    const Theme& theme;
    HttpClient& http;
    /// Carries the notices of MainEvent.h.
    EventDispatcher& bus;

    Chargement& chargement;
    const Langues& langues;
    Graphismes& graphismes;
    Audio& audio;
    tarvel::audio::Musiques& musiques;
    tarvel::sauvegardes::Sauvegardes& sauvegardes;

    /// The answer of `Fonctions::version_ordinateur` for this machine.
    bool versionOrdinateur;
    /// The application's version number.
    std::string_view version;
};

} // namespace tarvel::commun
