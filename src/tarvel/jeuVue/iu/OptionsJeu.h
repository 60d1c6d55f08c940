#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

namespace tarvel::jeuVue::iu {

/// The pause panel. It raises `IUEvent::REPRENDRE`, `SAUVEGARDER` and `QUITTER`, and `EcranEvent::OPTIONS`.
class OptionsJeu : public Container {
public:
    explicit OptionsJeu(const Contexte& contexte);

private:
    void creer_boutons();
    void recadrer();
    void reprendre();
    void sauvegarder();
    void quitter();

    Contexte _contexte;
    double _hauteur;
};

} // namespace tarvel::jeuVue::iu
