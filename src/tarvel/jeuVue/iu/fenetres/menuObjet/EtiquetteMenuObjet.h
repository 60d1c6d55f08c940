#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/Plaque.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// One row of an item's menu. It raises `BoutonEvent::CLIQUE` when a touch that began on it ends, wherever that is.
class EtiquetteMenuObjet : public Container {
public:
    static constexpr double LARGEUR = 420;
    static constexpr double HAUTEUR = 64;

    EtiquetteMenuObjet(const Contexte& contexte, std::string texte, bool rouge = false);

    double largeur_texte() const { return _texte->text_bounds().width; }
    void definir_largeur(double largeur);

private:
    void toucher(const TouchEvent& evenement);

    bool _rouge;
    std::shared_ptr<Plaque> _fond;
    std::shared_ptr<TextField> _texte;
};

} // namespace tarvel::jeuVue::iu
