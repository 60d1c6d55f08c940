#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/finPartie/FinPartieEvent.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// The panel that announces a win or a loss. Each showing raises one `FinPartieEvent` at most.
class FinPartie : public Container {
public:
    explicit FinPartie(const Contexte& contexte);

    void afficher(bool gagne);
    void recadrer(double echelle);

private:
    void creer_bouton(std::string_view cle, double x, void (FinPartie::*action)());
    void quitter();
    void continuer();
    double hors_ecran() const;

    Contexte _contexte;
    std::shared_ptr<TextField> _titre;
    std::shared_ptr<TextField> _sousTitre;
    bool _attendReponse = false;
    Tween _tween;
};

} // namespace tarvel::jeuVue::iu
