#pragma once

#include "platform/display/Container.h"
#include "platform/display/Tween.h"
#include "tarvel/Plateforme.h"

#include <memory>

namespace platform {
class Image;
}

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

/// The night: a dark picture with a clearing around the hero, multiplied over the map. Monsters deepen it and
/// villagers lighten it. It shows only while the settings want it.
class Climat : public Container {
public:
    /// `tailleCarte` is in world pixels.
    Climat(const commun::Services& services, Vec2 tailleCarte);

    /// Counts from the next change of the two numbers below.
    int amisMax = 0;

    void definir_ennemis(int nombre);
    void definir_amis(int nombre);
    void positionner(Vec2 joueur) { set_position(joueur); }

    /// The opacity on show.
    double opacite() const;

private:
    void actualiser();

    const commun::Services& _services;
    int _amis = 0;
    int _ennemis = 0;
    int _ennemisMax = 1; ///< The most monsters seen at once.
    std::shared_ptr<Image> _image;
    Tween _fondu;
};

} // namespace tarvel::jeuVue
