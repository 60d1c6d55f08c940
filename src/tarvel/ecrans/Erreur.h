#pragma once

#include "platform/display/Container.h"
#include "platform/files/Files.h"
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
    /// The answer to a write that tells the player of its failure with the text under `cle`, whatever screen is gone
    /// by then.
    static StorageFolder::Done si_echec(const commun::Services& services, std::string cle);

    Erreur(const commun::Services& services, std::string texte, double tailleTexte);

    const std::string& texte() const;

private:
    void recadrer();

    Stage& _scene;
    std::shared_ptr<Quad> _fond;
    std::shared_ptr<TextField> _texte;
};

} // namespace tarvel::ecrans
