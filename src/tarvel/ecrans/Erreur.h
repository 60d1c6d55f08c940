#pragma once

#include "platform/display/Container.h"
#include "tarvel/commun/Services.h"

#include <string>

namespace platform {
class Quad;
class TextField;
} // namespace platform

namespace tarvel::ecrans {

/// The menus' message box: one text over a dimmed stage, gone at the first touch. It belongs to no screen.
class Erreur : public Container {
public:
    static constexpr double TAILLE_TEXTE = 48;

    /// Puts a box on top of the stage and returns at once.
    static void afficher(const commun::Services& services, std::string texte, double tailleTexte = TAILLE_TEXTE);

    Erreur(const commun::Services& services, std::string texte, double tailleTexte);

    const std::string& texte() const;

private:
    void recadrer();

    Stage& _scene;
    std::shared_ptr<Quad> _fond;
    std::shared_ptr<TextField> _texte;
};

} // namespace tarvel::ecrans
