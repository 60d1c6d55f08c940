#pragma once

#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "tarvel/Plateforme.h"

namespace tarvel::commun {
struct Services;
}

namespace tarvel::messages {
struct MessageJoueurCible;
}

namespace tarvel::jeuVue {

/// The pulsing mark that shows where the hero is heading and what for.
class Cible : public Image {
public:
    explicit Cible(const commun::Services& services);

    /// Takes the pictures from the interface's atlas. Until then the mark only moves.
    void init();
    void actualiser(const messages::MessageJoueurCible& cible);

protected:
    Tween& pulsation() { return _pulsation; }

private:
    void changer_curseur(const Texture& curseur);

    const commun::Services& _services;
    Texture _curseurDeplacement;
    Texture _curseurTravail;
    Texture _curseurAttaque;
    Tween _pulsation;
};

} // namespace tarvel::jeuVue
