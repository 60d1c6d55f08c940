#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Color.h"
#include "tarvel/Plateforme.h"

#include <memory>

namespace platform {
class Quad;
}

namespace tarvel::jeuVue::iu {

/// A plain bar: a coloured fill on a dark ground. It starts full.
class Jauge : public Container {
public:
    Jauge(double largeur, double hauteur, Rgb couleur, double bordure = 2, Rgb fond = BLACK);

    /// The filled fraction, which is not bounded.
    virtual void definir_niveau(double niveau);
    void detruire() { remove_from_parent(); }

protected:
    void definir_couleur(Rgb couleur);

private:
    double _largeurJauge;
    std::shared_ptr<Quad> _remplissage;
};

} // namespace tarvel::jeuVue::iu
