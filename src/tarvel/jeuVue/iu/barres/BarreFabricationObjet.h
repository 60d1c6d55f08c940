#pragma once

#include "tarvel/jeuVue/iu/barres/BarreConstruction.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// What one producer makes, trades or recruits, or what one item can be upgraded to. A click raises
/// `BarreEvent::CREER_OBJET`, whose listener reads the fields below.
class BarreFabricationObjet : public BarreConstruction {
public:
    static constexpr int AUCUNE_CIBLE = -1;

    BarreFabricationObjet(const Contexte& contexte, Container& conteneur, Catalogue catalogue);

    void afficher_choix(int cible, const fiches::Fiche& fiche, bool amelioration);
    /// Keeps an upgrade on its item when a stack leaves the inventory and the later ones move down.
    void suivre_retrait(int slot);

    int cibleId = AUCUNE_CIBLE; ///< The producer's entity id, or the item's slot.
    std::string type;           ///< The record of that producer or item.
    bool ameliorer = false;
    int choix = 0; ///< The last option clicked, hidden options counted.

private:
    void cliquer(const BoutonCreer2& bouton) override;
    bool permise(const fiches::Production& option) const;
};

} // namespace tarvel::jeuVue::iu
