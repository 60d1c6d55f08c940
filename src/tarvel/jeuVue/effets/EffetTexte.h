#pragma once

#include "platform/display/TextField.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace platform {
class Animator;
class Stage;
} // namespace platform

namespace tarvel::jeuVue {

/// A number that floats up from a point of the world, then removes itself. It stands still until `envoler`, so that
/// its layer can first move it out of the way of the others.
class EffetTexte : public TextField {
public:
    EffetTexte(Stage& stage, Vec2 point, std::string texte);

    /// What its figures cover, in its parent.
    Rect chiffres() const;
    void envoler();

private:
    Animator& _animateur;
};

} // namespace tarvel::jeuVue
