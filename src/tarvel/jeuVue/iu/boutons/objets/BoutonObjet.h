#pragma once

#include "tarvel/jeuVue/iu/Legende.h"
#include "tarvel/jeuVue/iu/boutons/objets/BoutonRaccourci.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// One stack of the inventory. Its help button raises `InfosEvent`.
class BoutonObjet : public BoutonRaccourci {
public:
    /// `duree` is the time left to a timed item, else 0.
    BoutonObjet(const Contexte& contexte, int slot, const fiches::Fiche& fiche, int quantite, int duree);

    const fiches::Fiche& fiche() const { return _fiche; }
    bool est_arme() const;
    virtual bool equipe() const { return false; }
    virtual bool gauche() const { return false; }

    int quantite() const { return _quantite; }
    void definir_quantite(int quantite);
    /// Shown in place of the quantity.
    void definir_texte(std::string texte);

    int no;
    const std::string id;
    /// Orders the grid, compared as plain text.
    const std::string tri;

protected:
    Image& objet() { return *_objet; }

private:
    const fiches::Fiche& _fiche;
    int _quantite;
    std::shared_ptr<AvecLegende<Image>> _objet;
    std::shared_ptr<TextField> _txtQuantite;
};

} // namespace tarvel::jeuVue::iu
