/*
 * Lays a name and a number over the same frame, aligned to opposite sides. Until `afficher_nombre`
 * is first called, the name may use the whole width.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonLigne.h"

#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double TAILLE_TEXTE = 40;
constexpr double ECART_TEXTES = 12;

} // namespace

BoutonLigne::BoutonLigne(const Contexte& contexte, std::string idFiche, double hauteurTexte)
    : Bouton(contexte, contexte.region("wideButton")), id(std::move(idFiche))
{
    const Rect cadre{MARGE, 0, local_bounds().width - 2 * MARGE, hauteurTexte};
    _txtNom = contexte.ligne(cadre, TAILLE_TEXTE, contexte.titre(id), HAlign::LEFT);
    _txtNombre = contexte.ligne(cadre, TAILLE_TEXTE, {}, HAlign::RIGHT);
    add_child(_txtNom);
    add_child(_txtNombre);
}

void BoutonLigne::afficher_nombre(int nombre, Rgb couleur)
{
    _txtNombre->set_text(std::to_string(nombre));
    _txtNombre->set_color(couleur);
    // Measured after the new text is set: a number that begins at 340 leaves the name 328.
    _txtNom->set_width(_txtNombre->text_bounds().x - ECART_TEXTES);
}

} // namespace tarvel::jeuVue::iu
