/*
 * Keeps the hero's stacks as buttons, worn ones on the figure and the others in a grid. The index
 * in boutons is the slot number used by the messages, and the no of a button must equal it.
 * actualiser_objetInfos() applies a change, after which actualiser_boutons() arranges the display
 * if a stack came, went or was put on or off. In the other direction, clicks go through menuObjet
 * and digits through the buttons, and both end in an emitted ObjetEvent, except for clearing a
 * shortcut, which stays local.
 */
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"

#include "platform/controls/ScrollContainer.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjetEquipe.h"
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjetRechargement.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/MenuObjet.h"
#include "tarvel/messages/MessagesJoueur.h"

#include <algorithm>
#include <ranges>

namespace tarvel::jeuVue::iu {

namespace {

using messages::MessageJoueurUtiliserObjet;
using messages::MessageObjetDonnees;

constexpr double GAUCHE_GRILLE = 406;

/// Where a worn item stands on the figure. Only weapons and rings have a place of their own for the left hand.
struct Emplacement {
    std::string_view categorie;
    double echelle;
    Vec2 droite;
    // A category with a single place leaves this out and gets the same one for both hands.
    Vec2 gauche = droite;
};

constexpr Emplacement EMPLACEMENTS[] = {
    {"weapon", 0.8, {16, 316}, {280, 316}},
    {"ring", 0.6, {32, 430}, {294, 430}},
    {"head", 0.8, {146, 86}},
    {"neck", 0.6, {294, 100}},
    {"body", 0.8, {146, 196}},
    {"hand", 0.8, {26, 196}},
    {"back", 0.8, {280, 196}},
    {"belt", 0.8, {146, 296}},
    {"feet", 0.8, {146, 518}},
    {"mount", 0.8, {16, 518}},
};

const Emplacement* emplacement_de(const BoutonObjet& objet)
{
    const auto* place = std::ranges::find(EMPLACEMENTS, objet.fiche().category, &Emplacement::categorie);
    // Null sends the button to the grid: the item is not worn, or its category has no place on the
    // figure.
    return objet.equipe() && place != std::end(EMPLACEMENTS) ? place : nullptr;
}

std::shared_ptr<BoutonObjet> creer_bouton(const Contexte& contexte, int slot, const fiches::Fiche& fiche, int quantite,
                                          int duree)
{
    // Tested first, so an item that can be both worn and used gets the button for worn items.
    if (fiche.equip)
        return std::make_shared<BoutonObjetEquipe>(contexte, slot, fiche, quantite, duree);
    if (fiche.use && fiche.use->cooldown)
        return std::make_shared<BoutonObjetRechargement>(contexte, slot, fiche, quantite, duree,
                                                         fiche.use->cooldown->id);
    return std::make_shared<BoutonObjet>(contexte, slot, fiche, quantite, duree);
}

// Content of another type gives the default value (false, 0 or an empty record) instead of
// throwing.
template <class T>
T valeur_de(const MessageObjetDonnees& changement)
{
    const T* valeur = std::get_if<T>(&changement.donnees);
    return valeur ? *valeur : T{};
}

} // namespace

FenetreInventaire::FenetreInventaire(const Contexte& contexte, Container& conteneur, bool feminin)
    : Fenetre(contexte, contexte.texte("game.inventory"), conteneur,
              contexte.region(feminin ? "inventoryFWindow" : "inventoryMWindow")),
      menuObjet(std::make_shared<MenuObjet>(contexte)), _groupe(ajouter_liste(GAUCHE_GRILLE))
{
    _groupe->set_layout({.kind = Layout::TILED_COLUMNS, .gap = ESPACEMENT});
    menuObjet->on(ObjetEvent::UTILISER_OBJET, *this, &FenetreInventaire::utiliser_objet);
    on(KeyEvent::KEY_DOWN, *this, &FenetreInventaire::taper);
}

BoutonObjet* FenetreInventaire::bouton(int slot) const
{
    // Negative and outdated slots give null, which the callers test.
    return slot >= 0 && slot < std::ssize(boutons) ? boutons[slot].get() : nullptr;
}

std::string FenetreInventaire::idObjet(int slot) const
{
    const BoutonObjet* objet = bouton(slot);
    return objet ? objet->id : "";
}

int FenetreInventaire::quantiteObjet(int slot) const
{
    const BoutonObjet* objet = bouton(slot);
    return objet ? objet->quantite() : 0;
}

// True tells the caller that the change concerns a weapon put on, taken off, or removed while
// worn.
bool FenetreInventaire::actualiser_objetInfos(const MessageObjetDonnees& changement)
{
    // Handled ahead of the lookup because the new stack has no slot yet. In the other cases
    // changement.id is a slot.
    if (changement.action == MessageObjetDonnees::AJOUTER)
        return ajouter(valeur_de<messages::ObjetAjoute>(changement), changement.deltaQuantite);

    BoutonObjet* objet = bouton(changement.id);
    if (!objet)
        return false;
    switch (changement.action) {
    case MessageObjetDonnees::EQUIPER:
    case MessageObjetDonnees::DESEQUIPER:
        return equiper(*objet, changement.action == MessageObjetDonnees::EQUIPER, valeur_de<bool>(changement));
    case MessageObjetDonnees::SUPPRIMER:
        return supprimer(*objet);
    case MessageObjetDonnees::QUANTITE:
        objet->definir_quantite(valeur_de<int>(changement));
        return false;
    case MessageObjetDonnees::DUREE:
        objet->definir_texte(commun::Fonctions::formatter_temps(valeur_de<int>(changement)));
        return false;
    default:
        return false;
    }
}

bool FenetreInventaire::ajouter(const messages::ObjetAjoute& objet, int quantite)
{
    // A stack of an unknown kind still takes its slot, or every later one would be misnumbered.
    static const fiches::Fiche INCONNUE;
    const fiches::Fiche* fiche = contexte().fiche(objet.id);
    const int slot = static_cast<int>(boutons.size());
    // The reference survives later growth of the vector, which moves the pointers and not the
    // buttons.
    BoutonObjet& nouveau = *boutons.emplace_back(
        creer_bouton(contexte(), slot, fiche ? *fiche : INCONNUE, quantite, objet.duree.value_or(0)));

    const auto decrire = [this, id = objet.id] { emit(InfosEvent::INFOS, {id}); };
    nouveau.on(InfosEvent::INFOS, *this, decrire);
    nouveau.on(BoutonEvent::CLIQUE_LONG, *this, decrire);
    // The handlers hold a plain reference, since a shared pointer stored in the button's own
    // handler would keep it alive forever. The slot is read from the button at the time of the
    // event, as it may have shifted.
    nouveau.on(BoutonEvent::CLIQUE, *this, [this, &nouveau] { cliquer(nouveau); });
    nouveau.on(BoutonEvent::RACCOURCI, *this, [this, &nouveau] { raccourci(nouveau); });

    menuObjet->remove_from_parent();
    // equiper() has to run first, as it sets the state that equipe() then reads. A weapon added
    // without being worn gives false.
    return equiper(nouveau, objet.equipe, objet.gauche) && nouveau.equipe();
}

bool FenetreInventaire::equiper(BoutonObjet& objet, bool equipe, bool gauche)
{
    if (auto* equipement = dynamic_cast<BoutonObjetEquipe*>(&objet))
        equipement->equiper(equipe, gauche);
    // Needed for ordinary items too: ajouter() relies on it to put the new button on display.
    actualiser_boutons();
    return objet.est_arme();
}

bool FenetreInventaire::supprimer(BoutonObjet& objet)
{
    // Read now, because the button may no longer exist once it has left boutons.
    const bool armeTenue = objet.est_arme() && objet.equipe();
    objet.detruire();
    boutons.erase(boutons.begin() + objet.no);
    // Removing slot 2 of five turns slots 3 and 4 into 2 and 3.
    for (int slot = 0; const auto& restant : boutons)
        restant->no = slot++;

    // The menu remembers a slot number, which may now belong to another stack.
    menuObjet->remove_from_parent();
    actualiser_boutons();
    return armeTenue;
}

void FenetreInventaire::actualiser_boutons()
{
    // A copy is sorted, since sorting boutons itself would break the slot numbers. Stacks with
    // equal keys stay in slot order.
    auto tries = boutons;
    std::ranges::stable_sort(tries, {}, &BoutonObjet::tri);
    for (const auto& objet : tries) {
        const Emplacement* place = emplacement_de(*objet);
        // An item that goes back to the grid must lose the reduced scale it had on the figure.
        objet->set_scale(place ? place->echelle : 1);
        if (place) {
            objet->set_position(objet->gauche() ? place->gauche : place->droite);
            add_child(objet);
        } else {
            _groupe->add_item(objet);
        }
    }
    _groupe->invalidate();
    // Adding the menu again puts it back in front of the worn items just added.
    if (menuObjet->parent())
        add_child(menuObjet);
}

void FenetreInventaire::afficher_rechargement(std::string_view idRechargement, int temps)
{
    for (const auto& objet : boutons) {
        auto* rechargeable = dynamic_cast<BoutonObjetRechargement*>(objet.get());
        // Several stacks may share one recharge, so the loop does not stop at the first match.
        if (rechargeable && rechargeable->idRechargement == idRechargement)
            rechargeable->actualiser_rechargement(temps);
    }
}

void FenetreInventaire::cliquer(BoutonObjet& objet)
{
    // A second click on the same stack closes the menu; a click on another one moves it there.
    if (menuObjet->parent() && menuObjet->no == objet.no)
        menuObjet->remove_from_parent();
    else
        menuObjet->afficher(*this, objet);
}

void FenetreInventaire::utiliser_objet(const ObjetEvent& action)
{
    menuObjet->remove_from_parent();
    BoutonObjet* objet = bouton(action.no);
    if (!objet)
        return;
    // A shortcut is cleared on the button itself and nothing is emitted. The other actions are
    // passed on as an event of the window.
    if (action.action == MessageJoueurUtiliserObjet::EFFACER_RACCOURCI)
        objet->definir_raccourci(BoutonRaccourci::AUCUN);
    else
        emit(ObjetEvent::UTILISER_OBJET, action);
}

void FenetreInventaire::taper(const KeyEvent& touche)
{
    const std::optional<int> chiffre = touche.digit();
    if (!chiffre)
        return;

    // From the last slot down: a use may remove its stack, which renumbers those after it.
    const auto presents = boutons;
    for (const auto& objet : presents | std::views::reverse)
        objet->taper(*chiffre);
}

void FenetreInventaire::raccourci(const BoutonObjet& objet)
{
    // The condition looks at the whole inventory, not just at this button: one button for which
    // dessus holds is enough to stop the use.
    if (std::ranges::none_of(boutons, &BoutonObjet::dessus))
        emit(ObjetEvent::UTILISER_OBJET, {MessageJoueurUtiliserObjet::ACTION_RACCOURCI, objet.no});
}

} // namespace tarvel::jeuVue::iu
