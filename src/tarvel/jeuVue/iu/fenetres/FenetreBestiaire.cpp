/*
 * Keeps one button for each creature id, sorted by name, and turns a click on it into a request
 * for its description.
 */
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"

#include "platform/controls/ScrollContainer.h"
#include "tarvel/jeuVue/iu/boutons/BoutonBestiaire.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

FenetreBestiaire::FenetreBestiaire(const Contexte& contexte, Container& conteneur)
    : Fenetre(contexte, contexte.texte("game.bestiary"), conteneur, contexte.region("smallWindow"), {0.22, 0.5}),
      _groupe(ajouter_liste())
{
}

void FenetreBestiaire::actualiser(const std::string& id, int nombre)
{
    if (const auto connu = std::ranges::find(_boutons, id, &BoutonBestiaire::id); connu != _boutons.end()) {
        (*connu)->definir_nombre(nombre);
        return;
    }
    if (!contexte().fiche(id))
        return;

    const auto bouton = std::make_shared<BoutonBestiaire>(contexte(), id, nombre);
    // The id is copied because the handler outlives this call.
    bouton->on(BoutonEvent::CLIQUE, *this, [this, id] { emit(InfosEvent::INFOS, {id}); });
    // _boutons is already sorted by name, as this search requires; equal names go after one
    // another.
    const auto place = std::ranges::upper_bound(_boutons, bouton->nom, {}, &BoutonBestiaire::nom);
    // The list and _boutons must share the same indices. The index is taken first because the
    // insertion invalidates place.
    _groupe->add_item(bouton, static_cast<int>(place - _boutons.begin()));
    _boutons.insert(place, bouton);
}

} // namespace tarvel::jeuVue::iu
