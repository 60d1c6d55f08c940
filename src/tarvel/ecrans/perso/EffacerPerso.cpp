/*
 * Deletes a saved hero in two steps: selecting a name brings up a button that bears it, and
 * pressing that button erases the hero. The button doesn't exist before the first selection, so
 * confirmer() has a selected row to work on.
 */
#include "tarvel/ecrans/perso/EffacerPerso.h"

#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

constexpr double LARGEUR_CONFIRMER_MAX = 600;

} // namespace

EffacerPerso::EffacerPerso(const commun::Services& services)
    : Ecran(services, "deleteCharacter"), _noms(sauvegardes().persos.lister()), _liste(add<List>(theme()))
{
    creer_entete().on(ControlEvent::TRIGGERED, *this, &EffacerPerso::revenir);
    for (const std::string& nom : _noms)
        _liste->add_choice({.label = nom});
    _liste->on(ControlEvent::CHANGE, *this, &EffacerPerso::proposer);
}

void EffacerPerso::proposer()
{
    // Made once, with a single listener; later selections only change its label and width.
    if (!bouton_principal())
        creer_bouton_principal("", Skin::DANGER_BUTTON).on(ControlEvent::TRIGGERED, *this, &EffacerPerso::confirmer);
    Button& bouton = *bouton_principal();
    bouton.set_label(texte("confirmButton") + " '" + _noms[_liste->selected_index()] + "' ?");
    bouton.fit_label();
    bouton.set_width(std::min(bouton.size().x, LARGEUR_CONFIRMER_MAX));
    invalidate();
}

void EffacerPerso::confirmer()
{
    sauvegardes().persos.effacer(_noms[_liste->selected_index()]);
    revenir();
}

void EffacerPerso::revenir()
{
    // Asks the saves again, because _noms still holds the hero just erased. When none is left, the
    // player goes to creation.
    emit(sauvegardes().persos.lister().empty() ? EcranEvent::CREATION_PERSO : EcranEvent::CHOIX_PERSO);
}

void EffacerPerso::recadrer()
{
    _liste->place(contenu(), echelle());
}

} // namespace tarvel::ecrans
