#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// The mission's goal, centred on its x: on one line while its letters stay as large as the counters' beside it, else
/// on as many as it takes.
class Objectif : public Container {
public:
    explicit Objectif(const Contexte& contexte);

    void afficher(const std::string& but);
    /// Narrows the line to the room, in its own units, that its neighbours leave.
    void limiter_largeur(double largeur);
    /// Where the text ends, in the container.
    double bas() const;
    /// What the letters cover, in the coordinates of `espace`.
    Rect lettres(const DisplayObject& espace) const;

private:
    /// Chooses between one line and several for the text and the width.
    void couper();

    Contexte _contexte;
    std::shared_ptr<TextField> _texte;
};

} // namespace tarvel::jeuVue::iu
