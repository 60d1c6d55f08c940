#pragma once

#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"
#include "tarvel/ecrans/TarvelTheme.h"
#include "tarvel/socle/Socle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tarvel::application {

class Main2;
class Prechargement;

/// The application, on whatever window and sound output it is given: it shows the loading picture, starts the services,
/// hands the stage to `Main2`, and does for everyone what only the window can do.
class Main : public Object {
public:
    /// `port` is that of each game's multiplayer endpoint; with none it stays closed.
    Main(Window& window, Mixer& mixer, const socle::Dossiers& dossiers, std::optional<std::uint16_t> port);
    ~Main() override;

    /// Once the window has closed: waits a little for a running game to save its hero, and finishes every write.
    void terminer();

    /// Why the application could not start, for the player; empty when it could.
    const std::string& echec() const { return _echec; }
    commun::Services& services() { return _socle.services(); }
    Main2& racine() { return *_racine; }
    bool prechargement_affiche() const;

private:
    void ecouter_bus();
    void afficher_prechargement();

    Window& _window;
    ecrans::TarvelTheme _theme;
    socle::Socle _socle;
    std::shared_ptr<Prechargement> _prechargement;
    std::shared_ptr<Main2> _racine;
    std::string _echec;
};

} // namespace tarvel::application
