#pragma once

#include "platform/display/TextField.h"
#include "support/Folders.h"
#include "support/RecordingMixer.h"
#include "support/TestStage.h"
#include "tarvel/application/Main.h"
#include "tarvel/application/Main2.h"
#include "tarvel/jeuVue/Jeu.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::application {

/// The whole program, simulation included, on the virtual clock and an off-screen stage. It starts with one hero, Ada.
/// What is asked of it and cannot be done throws.
class Application : public support::TestStage {
public:
    explicit Application(SystemInfo systeme = {});

    support::TempFolder stockage;
    support::RecordingMixer mixer{loop};

    // Before `demarrer`.

    /// A private copy of the application folder, for a test to change.
    const support::TempFolder& contenu();
    /// The game set-up of both editions.
    void regler(std::string_view choix);

    Main& demarrer();
    Main& programme() { return *_main; }
    commun::Services& services() { return _main->services(); }

    /// Whether the text under that key of the translation table is on show.
    bool affiche(std::string_view cle) { return trouver(cle) != nullptr; }
    /// Taps that text, and lets slides end.
    void toucher(std::string_view cle);
    /// Taps a play button and waits for the game.
    void jouer(std::string_view cle);
    /// Through the pause panel.
    void choisir_en_pause(std::string_view cle);
    void attendre_menus();

    bool en_jeu();
    jeuVue::Scene& scene() { return *_main->racine().jeu()->scene(); }
    Json heros() { return *services().sauvegardes.persos.charger("Ada"); }

private:
    const TextField* trouver(std::string_view cle);

    std::optional<support::TempFolder> _contenu;
    std::optional<Main> _main;
};

} // namespace tarvel::application
