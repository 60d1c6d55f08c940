#pragma once

#include "platform/display/Shape.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue::iu {

/// An outlined plate of any size, for the grounds that the atlas cannot hold because they follow a text.
class Plaque : public Shape {
public:
    static constexpr Rgb ENCRE = 0x261B15;
    static constexpr Rgb BOIS_SOMBRE = 0x3D2F28;
    static constexpr Rgb BOIS = 0x8A5A36;

    /// `trait` is the thickness of the outline, which the corners and the brass rim of a `cerclee` plate follow.
    Plaque(Rgb couleur, double trait, bool cerclee);

    void placer(const Rect& cadre);
    void definir_couleur(Rgb couleur);

private:
    void dessiner();

    Rgb _couleur;
    double _trait;
    bool _cerclee;
    Vec2 _taille;
};

} // namespace tarvel::jeuVue::iu
