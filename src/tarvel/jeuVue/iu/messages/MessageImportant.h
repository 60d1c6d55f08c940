#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// A large message that zooms in at the centre of the screen, then fades and removes itself.
class MessageImportant : public Container {
public:
    explicit MessageImportant(const Contexte& contexte) : _contexte(contexte) {}

    /// An alert is red and stays longer.
    void afficher(std::string texte, double echelle, bool alerte);

private:
    Contexte _contexte;
};

} // namespace tarvel::jeuVue::iu
