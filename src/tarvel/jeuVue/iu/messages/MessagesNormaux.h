#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// A stack of five short lines at most, which leave one at a time, oldest first.
class MessagesNormaux : public Container {
public:
    explicit MessagesNormaux(const Contexte& contexte);

    void afficher(std::string texte, Rgb couleur = WHITE);

private:
    void estomper();
    void retirer_premiere(bool glisser);

    Contexte _contexte;
    Timer _timer;
};

} // namespace tarvel::jeuVue::iu
