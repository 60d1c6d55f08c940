#pragma once

#include "platform/core/Json.h"
#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tarvel::commun {
struct ConfigEvent;
struct Services;
} // namespace tarvel::commun

namespace tarvel::jeuVue {
class Jeu;
}

namespace tarvel::application {

/// The root of the display. It holds either the menus or a game, never both, with the settings above either, and swaps
/// one for the other.
class Main2 : public Container {
public:
    Main2(commun::Services& services, std::optional<std::uint16_t> port);

    /// Shows the menus, once the services are ready.
    void demarrer();
    /// The application is ending: silences it and has a running game quit, with no menus after it.
    void fermer();

    /// Null in the menus.
    jeuVue::Jeu* jeu() const { return _jeu.get(); }

private:
    void afficher_ecran_principal();
    void afficher_jeu(const commun::ConfigEvent& demande);
    void afficher_statistiques();
    void afficher_options();
    void pause();
    void reprendre();
    void retirer(DisplayObject& ecran);

    commun::Services& _services;
    std::optional<std::uint16_t> _port;
    std::shared_ptr<DisplayObject> _ecranPrincipal;
    std::shared_ptr<jeuVue::Jeu> _jeu;
    /// It may take itself off the display.
    std::weak_ptr<DisplayObject> _options;
    bool _ferme = false;
};

} // namespace tarvel::application
