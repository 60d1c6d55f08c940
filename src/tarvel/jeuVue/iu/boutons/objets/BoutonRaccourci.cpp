/*
 * Gives a digit key two meanings: over the button it assigns the shortcut, elsewhere it triggers
 * the one already assigned.
 */
#include "tarvel/jeuVue/iu/boutons/objets/BoutonRaccourci.h"

#include <string>

namespace tarvel::jeuVue::iu {

BoutonRaccourci::BoutonRaccourci(const Contexte& contexte, Texture texture)
    : Bouton(contexte, std::move(texture)), _txtRaccourci(contexte.ligne({0, 0, 80, 64}, 48))
{
    // Without this, a button taken away under the pointer could still count as hovered and capture
    // the next digit.
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { dessus = false; });
}

void BoutonRaccourci::definir_raccourci(int chiffre)
{
    _raccourci = chiffre;
    _txtRaccourci->set_text(chiffre == AUCUN ? "" : "(" + std::to_string(chiffre) + ")");
    remonter_raccourci();
}

void BoutonRaccourci::taper(int chiffre)
{
    if (dessus)
        definir_raccourci(chiffre);
    else if (chiffre == _raccourci)
        emit(BoutonEvent::RACCOURCI);
}

void BoutonRaccourci::onTouch(const TouchEvent& evenement)
{
    dessus = evenement.touch(*this, TouchPhase::HOVER) != nullptr;
    Bouton::onTouch(evenement);
}

} // namespace tarvel::jeuVue::iu
