#pragma once

#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjet.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// A stack that can be worn or held, and is then framed.
class BoutonObjetEquipe : public BoutonObjet {
public:
    using BoutonObjet::BoutonObjet;

    void equiper(bool equipe, bool gauche);
    bool equipe() const override { return _imageEquipe != nullptr; }
    bool gauche() const override { return _gauche; }

private:
    bool _gauche = false;
    std::shared_ptr<Image> _imageEquipe;
};

} // namespace tarvel::jeuVue::iu
