#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "tarvel/Plateforme.h"
#include "tarvel/audio/Musiques.h"
#include "tarvel/commun/Audio.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/Services.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <filesystem>
#include <string>

namespace tarvel::socle {

struct Dossiers {
    std::filesystem::path application;
    std::filesystem::path stockage;
};

/// How the start-up ended.
struct SocleEvent {
    static constexpr EventType<SocleEvent> PRET{"pret"};
    static constexpr EventType<SocleEvent> ECHEC{"echec"};

    /// Of a failure, for the player. In English: the translations may be what is missing.
    std::string raison;
};

/// Owns the services of the interface thread and brings them up in their fixed order: settings, translations, fonts,
/// achievements, content, music, game set-up.
class Socle : public EventDispatcher {
public:
    Socle(Window& window, Mixer& mixer, const Theme& theme, const Dossiers& dossiers);

    /// Ends on a later turn, with one `SocleEvent`.
    void demarrer();

    commun::Services& services() { return _services; }

private:
    void charger_options();
    void charger_contenu();
    void charger_partie();
    void echouer(std::string_view manque);

    Files _files;
    HttpClient _http;
    EventDispatcher _bus;
    commun::Chargement _chargement;
    commun::Langues _langues;
    commun::Graphismes _graphismes;
    commun::Audio _audio;
    audio::Musiques _musiques;
    sauvegardes::Sauvegardes _sauvegardes;
    commun::Services _services;
};

} // namespace tarvel::socle
