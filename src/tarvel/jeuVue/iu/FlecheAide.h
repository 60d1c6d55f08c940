#pragma once

#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Contexte.h"

namespace tarvel::jeuVue::iu {

/// A mission's pulsing pointer at a round button. It leaves when that button is pressed.
class FlecheAide : public Image {
public:
    explicit FlecheAide(const Contexte& contexte);

    /// `gauche` is for a button of the left column: the arrow then stands on its right. The button outlives the arrow.
    void afficher(DisplayObject& bouton, double echelle = 1, bool gauche = false);
    void recadrer(double echelle = 1);

private:
    void pulser();

    Contexte _contexte;
    DisplayObject* _boutonCible = nullptr;
    double _echelle = 1;
    bool _gauche = false;
    Tween _pulsation;
};

} // namespace tarvel::jeuVue::iu
