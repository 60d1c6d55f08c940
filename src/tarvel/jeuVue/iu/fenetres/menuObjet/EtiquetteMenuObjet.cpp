/*
 * Draws a menu row as a coloured plate under a text and turns the end of a touch into a click
 * event. The row is built first, measured through its text, then given the width that the menu
 * chose for all its rows.
 */
#include "tarvel/jeuVue/iu/fenetres/menuObjet/EtiquetteMenuObjet.h"

#include "tarvel/jeuVue/iu/boutons/BoutonEvent.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double BORDURE = 3;

Rgb couleur_panneau(bool rouge, bool presse)
{
    if (rouge)
        return presse ? 0xD9684A : 0xC2563C;
    return presse ? 0xC9AD81 : 0xC09F6C;
}

} // namespace

EtiquetteMenuObjet::EtiquetteMenuObjet(const Contexte& contexte, std::string texte, bool rouge)
    : _rouge(rouge), _fond(add<Plaque>(couleur_panneau(rouge, false), BORDURE, false)),
      _texte(contexte.ligne({0, 0, LARGEUR, HAUTEUR}, 44, std::move(texte)))
{
    // The menu compares the natural widths of the texts, which shrinking would falsify.
    _texte->set_shrink_to_fit(false);
    add_child(_texte);
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &EtiquetteMenuObjet::toucher);
}

void EtiquetteMenuObjet::definir_largeur(double largeur)
{
    // Plate and text take the same width, which keeps the text aligned with its plate.
    _fond->placer({0, 0, largeur, HAUTEUR});
    _texte->set_width(largeur);
}

void EtiquetteMenuObjet::toucher(const TouchEvent& evenement)
{
    const Touch* toucher = evenement.touch(*this);
    if (!toucher)
        return;
    const TouchPhase phase = toucher->phase;
    // Any phase other than a press or a move brings back the resting colour.
    _fond->definir_couleur(couleur_panneau(_rouge, phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED));
    // A menu closed under the finger names a slot that may have changed hands.
    if (phase == TouchPhase::ENDED && stage())
        emit(BoutonEvent::CLIQUE);
}

} // namespace tarvel::jeuVue::iu
