/*
 * Lays out one button for each loaded resource in a tiled list and files it under the record's id.
 * Quantity updates look the button up by that id, while clicks travel the other way, as window
 * events that carry it.
 */
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"

#include "platform/controls/ScrollContainer.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/iu/boutons/BoutonRessource.h"

namespace tarvel::jeuVue::iu {

FenetreRessources::FenetreRessources(const Contexte& contexte, Container& conteneur)
    : Fenetre(contexte, contexte.texte("game.ressources"), conteneur, contexte.region("ressourcesWindow"))
{
    const auto groupe = ajouter_liste();
    groupe->set_layout({.kind = Layout::TILED_COLUMNS, .gap = ESPACEMENT});
    for (const auto& ressource : contexte.chargement().donneesRessources) {
        const auto nouveau = std::make_shared<BoutonRessource>(contexte, *ressource);
        // The closure copies the id because it runs long after the loop's record reference is
        // gone. A plain info request and a long click share it.
        const auto decrire = [this, id = ressource->id] { emit(InfosEvent::INFOS, {id}); };
        nouveau->on(InfosEvent::INFOS, *this, decrire);
        nouveau->on(BoutonEvent::CLIQUE_LONG, *this, decrire);
        // A resource without a gain gets no short-click handler, so only its description can be
        // asked for.
        if (!ressource->gain.empty())
            nouveau->on(BoutonEvent::CLIQUE, *this,
                        [this, id = ressource->id] { emit(FenetreEvent::UTILISER_RESSOURCE, {id}); });
        groupe->add_item(nouveau);
        boutons.emplace(ressource->id, nouveau);
    }
}

BoutonRessource* FenetreRessources::bouton(std::string_view id) const
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto trouve = boutons.find(id);
    return trouve == boutons.end() ? nullptr : trouve->second.get();
}

void FenetreRessources::init(int quantite)
{
    for (const auto& [id, chacun] : boutons)
        chacun->definir_quantite(quantite);
}

void FenetreRessources::actualiser_ressource(std::string_view id, int quantite)
{
    if (BoutonRessource* trouve = bouton(id))
        trouve->definir_quantite(quantite);
}

void FenetreRessources::actualiser_ressourceMax(std::string_view id, int quantiteMax)
{
    if (BoutonRessource* trouve = bouton(id))
        trouve->definir_quantiteMax(quantiteMax);
}

int FenetreRessources::quantite_ressource(std::string_view id) const
{
    const BoutonRessource* trouve = bouton(id);
    // An unknown id reads as 0, which a caller cannot tell from an empty stock.
    return trouve ? trouve->quantite() : 0;
}

} // namespace tarvel::jeuVue::iu
