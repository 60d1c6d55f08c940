#pragma once

#include "platform/display/TextField.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace platform {
class Stage;
}

namespace tarvel::jeuVue {

/// A number that floats up from a point of the world, then removes itself.
class EffetTexte : public TextField {
public:
    EffetTexte(Stage& stage, Vec2 point, std::string texte);
};

} // namespace tarvel::jeuVue
