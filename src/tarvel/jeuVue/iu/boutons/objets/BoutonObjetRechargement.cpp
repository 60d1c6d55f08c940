/*
 * Lays a countdown over an inventory stack and greys its background and picture. Nothing here
 * counts by itself: the display changes when the owner passes in a new time.
 */
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjetRechargement.h"

#include "tarvel/commun/Fonctions.h"

#include <optional>

namespace tarvel::jeuVue::iu {

BoutonObjetRechargement::BoutonObjetRechargement(const Contexte& contexte, int slot, const fiches::Fiche& fiche,
                                                 int quantite, int duree, std::string idRechargement)
    : BoutonObjet(contexte, slot, fiche, quantite, duree), idRechargement(std::move(idRechargement)),
      _txtRechargement(contexte.ligne(local_bounds(), 48))
{
    _txtRechargement->set_color(COULEUR_MANQUE);
    add_child(_txtRechargement);
}

void BoutonObjetRechargement::actualiser_rechargement(int temps)
{
    _txtRechargement->set_text(temps != 0 ? "-" + commun::Fonctions::formatter_temps(temps) : "");
    // An empty filter restores the colours, so a single call with 0 clears the text and the grey
    // together.
    const auto filtre = temps != 0 ? std::optional(ColorMatrix::greyscale()) : std::nullopt;
    fond().set_color_matrix(filtre);
    objet().set_color_matrix(filtre);
}

} // namespace tarvel::jeuVue::iu
