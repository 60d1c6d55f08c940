/*
 * Frames a stack while it is equipped. The frame's presence is itself the equipped state, so
 * taking it away unequips the button.
 */
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjetEquipe.h"

#include "tarvel/fiches/Fiche.h"

#include <utility>

namespace tarvel::jeuVue::iu {

void BoutonObjetEquipe::equiper(bool equipe, bool gauche)
{
    _gauche = gauche;
    // Flips a one-handed item's picture for the left hand.
    objet().set_scale(equipe && gauche && fiche().oneHand ? -1 : 1, 1);
    if (_imageEquipe)
        std::exchange(_imageEquipe, nullptr)->remove_from_parent();
    if (!equipe)
        return;

    const char* cadreDeMain = gauche ? "equipLeftFrame" : "equipRightFrame";
    _imageEquipe = add<Image>(contexte().region(fiche().oneHand ? cadreDeMain : "equipFrame"));
    _imageEquipe->set_touchable(false);
    // The new frame would otherwise cover the digit.
    remonter_raccourci();
}

} // namespace tarvel::jeuVue::iu
