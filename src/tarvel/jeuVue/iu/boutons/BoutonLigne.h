#pragma once

#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// A row of a list: the name of a record on the left, a number on the right.
class BoutonLigne : public Bouton {
public:
    BoutonLigne(const Contexte& contexte, std::string idFiche, double hauteurTexte);

    const std::string id;

protected:
    static constexpr double MARGE = 24;

    TextField& txtNom() { return *_txtNom; }
    void afficher_nombre(int nombre, Rgb couleur = WHITE);

private:
    std::shared_ptr<TextField> _txtNom;
    std::shared_ptr<TextField> _txtNombre;
};

} // namespace tarvel::jeuVue::iu
