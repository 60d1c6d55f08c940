#pragma once

#include "platform/display/Container.h"
#include "tarvel/commun/Services.h"

#include <string>
#include <vector>

namespace platform {
class ChoiceBar;
class Quad;
} // namespace platform

namespace tarvel::ecrans {

class Onglet;

/// The settings window, over the menus or over a game. It takes itself off the stage when the player confirms or goes
/// back.
class EcranOptions : public Container {
public:
    static constexpr double LARGEUR = 800;
    static constexpr double HAUTEUR = 500;

    explicit EcranOptions(const commun::Services& services);

    /// The window itself, without the shade over what lies beneath.
    const Container& fenetre() const { return *_fenetre; }

private:
    void creer_textes();
    void creer_onglets();
    void creer_boutons();
    std::string texte(std::string_view cle) const;
    void afficher_onglet();
    void valider();
    void quitter();
    void recadrer();

    const commun::Services& _services;
    std::shared_ptr<Quad> _fond;
    std::shared_ptr<Container> _fenetre;
    std::shared_ptr<ChoiceBar> _tabs;
    std::vector<std::shared_ptr<Onglet>> _onglets;
};

} // namespace tarvel::ecrans
