#pragma once

#include "tarvel/jeuVue/persos/Decor.h"

namespace platform {
class TextField;
}

namespace tarvel::jeuVue {

/// A barracks, with a badge that counts the soldiers waiting inside.
class Caserne : public Decor {
public:
    using Decor::Decor;

    void definir_soldats(int soldats);
    /// The badge comes from the interface's atlas: a count that came before it shows once this is called.
    void actualiser_badge();

private:
    void creer_badge(const Texture& fond);

    int _soldats = 0;
    std::shared_ptr<Container> _badge;
    std::shared_ptr<TextField> _texte;
};

} // namespace tarvel::jeuVue
