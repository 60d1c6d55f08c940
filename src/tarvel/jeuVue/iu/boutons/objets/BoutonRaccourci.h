#pragma once

#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// A button that takes the digit typed while the pointer is over it, and afterwards answers that digit with
/// `BoutonEvent::RACCOURCI`.
class BoutonRaccourci : public Bouton {
public:
    static constexpr int AUCUN = -1;

    BoutonRaccourci(const Contexte& contexte, Texture texture);

    int raccourci() const { return _raccourci; }
    void definir_raccourci(int chiffre);
    /// The owner hands the keys over, so that it decides in which order buttons that share one answer.
    void taper(int chiffre);

    bool dessus = false;

protected:
    void onTouch(const TouchEvent& evenement) override;
    /// Puts the digit back above whatever was added since.
    void remonter_raccourci() { add_child(_txtRaccourci); }

private:
    int _raccourci = AUCUN;
    std::shared_ptr<TextField> _txtRaccourci;
};

} // namespace tarvel::jeuVue::iu
