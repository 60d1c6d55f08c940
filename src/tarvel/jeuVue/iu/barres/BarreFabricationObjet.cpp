/*
 * Refills a single bar with the options of whichever producer or item is chosen. `afficher_choix`
 * records the target, keeps the options that `permise` accepts and passes them to `proposer`. A
 * click then stores the option's number before raising an event that carries no data, so the
 * public fields must be up to date by then.
 */
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

/// What an option is shown as giving; empty when it only costs.
const fiches::Quantites& gain_de(const fiches::Production& option)
{
    // Items come before resources, and resources before characters: an option that gives both an
    // item and a resource is shown by the item alone.
    if (!option.gainItem.empty())
        return option.gainItem;
    return option.gainRessource.empty() ? option.createCharacter : option.gainRessource;
}

} // namespace

BarreFabricationObjet::BarreFabricationObjet(const Contexte& contexte, Container& conteneur, Catalogue catalogue)
    : BarreConstruction(contexte, {}, conteneur, std::move(catalogue))
{
}

void BarreFabricationObjet::afficher_choix(int cible, const fiches::Fiche& fiche, bool amelioration)
{
    // Set before the early return, since two producers of the same record share the same buttons
    // and differ only in their target.
    cibleId = cible;
    if (fiche.id == type && amelioration == ameliorer)
        return;

    type = fiche.id;
    ameliorer = amelioration;
    changer_titre(amelioration ? contexte().texte("game.item.upgrade") + " " + contexte().nom(type)
                               : contexte().local(fiche.title));

    const bool commerce = fiche.buttonsType == "trade";
    const Texture fond = commerce ? contexte().region("tradeButton") : catalogue().boutonDefaut;
    definir_grille({fond.width(), fond.height() + (commerce ? ESPACEMENT / 2 : ESPACEMENT)}, fiche.lines);

    std::vector<BoutonCreer2::Offre> offres;
    int no = 0;
    for (const fiches::Production& option : amelioration ? fiche.upgrade : fiche.produce) {
        if (permise(option)) {
            const fiches::Quantites& gain = gain_de(option);
            if (gain.empty())
                offres.push_back({no, nullptr, option, 0, option.age});
            else
                offres.push_back({no, contexte().fiche(gain.front().first), option, gain.front().second, option.age});
        }
        // Refused options are counted too, so a button's number is its place in the record's own
        // list: if option 1 is refused, the buttons are 0 and 2.
        ++no;
    }
    proposer(offres, fond, commerce);
    // The number of rows may have changed, and with it the height at which the bar rests. This
    // also ends any slide under way, so the caller shows the bar afterwards.
    recadrer(echelle());
}

bool BarreFabricationObjet::permise(const fiches::Production& option) const
{
    const auto permis = [this](const fiches::Quantites& gains, bool objets) {
        // An empty list passes, so an option without gains is judged by its age alone. Otherwise
        // one unknown or forbidden product is enough to refuse the option.
        return std::ranges::all_of(gains, [&](const auto& gain) {
            const fiches::Fiche* produit = contexte().fiche(gain.first);
            return produit && catalogue().permet(*produit) && (!objets || produit->type == fiches::Type::item);
        });
    };
    return option.age <= catalogue().derniereEpoque && permis(option.gainItem, true) &&
           permis(option.gainRessource, false) && permis(option.createCharacter, false);
}

void BarreFabricationObjet::suivre_retrait(int slot)
{
    // Outside an upgrade `cibleId` is an entity id, which must not be compared with a slot.
    if (!ameliorer)
        return;
    if (slot == cibleId) {
        cibleId = AUCUNE_CIBLE;
        effacer();
    } else if (slot < cibleId) {
        // An upgrade on slot 5 moves to 4 when slot 2 is removed, and stays at 5 when slot 7 is.
        --cibleId;
    }
}

void BarreFabricationObjet::cliquer(const BoutonCreer2& bouton)
{
    // The bar of an item that has gone can still be pressed while it slides out.
    if (cibleId == AUCUNE_CIBLE)
        return;
    choix = bouton.no;
    emit(BarreEvent::CREER_OBJET);
}

} // namespace tarvel::jeuVue::iu
