#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// A stack of five short lines at most, which leave one at a time, oldest first, on a clock that runs only while they
/// are on the screen.
class MessagesNormaux : public Container {
public:
    static constexpr double LARGEUR = 1024;

    explicit MessagesNormaux(const Contexte& contexte);

    void afficher(std::string texte, Rgb couleur = WHITE);
    /// Narrows the lines to the room, in their own units, that their neighbours leave.
    void limiter_largeur(double largeur);

private:
    /// Starts the clock of the oldest line, unless it runs.
    void compter();
    void estomper();
    void retirer_premiere(bool glisser);

    Contexte _contexte;
    double _largeur = LARGEUR;
    Timer _timer;
};

} // namespace tarvel::jeuVue::iu
