#include "tarvel/jeuVue/iu/fenetres/menuObjet/EtiquetteMenuObjet.h"

#include "tarvel/jeuVue/iu/boutons/BoutonEvent.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double BORDURE = 4;

Rgb couleur_panneau(bool rouge, bool presse)
{
    if (rouge)
        return presse ? 0xFF5151 : 0xFF3333;
    return presse ? 0xC9AD81 : 0xC09F6C;
}

} // namespace

EtiquetteMenuObjet::EtiquetteMenuObjet(const Contexte& contexte, std::string texte, bool rouge)
    : _rouge(rouge), _fond(add<Quad>(LARGEUR, HAUTEUR, BLACK)),
      _panneau(add<Quad>(LARGEUR - 2 * BORDURE, HAUTEUR - 2 * BORDURE, couleur_panneau(rouge, false))),
      _texte(contexte.ligne({0, 0, LARGEUR, HAUTEUR}, 48, std::move(texte)))
{
    _panneau->set_position(BORDURE, BORDURE);
    _texte->set_shrink_to_fit(false);
    add_child(_texte);
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &EtiquetteMenuObjet::toucher);
}

void EtiquetteMenuObjet::definir_largeur(double largeur)
{
    _fond->set_width(largeur);
    _panneau->set_width(largeur - 2 * BORDURE);
    _texte->set_width(largeur);
}

void EtiquetteMenuObjet::toucher(const TouchEvent& evenement)
{
    const Touch* toucher = evenement.touch(*this);
    if (!toucher)
        return;
    const TouchPhase phase = toucher->phase;
    _panneau->set_color(couleur_panneau(_rouge, phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED));
    // A menu closed under the finger names a slot that may have changed hands.
    if (phase == TouchPhase::ENDED && stage())
        emit(BoutonEvent::CLIQUE);
}

} // namespace tarvel::jeuVue::iu
