/*
 * Rebuilds its rows from the item's record at each opening, frames them under the item's name and
 * keeps the result within the stage. `afficher` fixes the order: the rows come first because the
 * frame is measured from them, and the menu joins the window before it is placed because placing
 * uses the parent's coordinates. A click on a row leaves as an `ObjetEvent` and does not itself
 * close the menu.
 */
#include "tarvel/jeuVue/iu/fenetres/menuObjet/MenuObjet.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/iu/Plaque.h"
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjet.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/EtiquetteMenuObjet.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/ObjetEvent.h"
#include "tarvel/messages/MessagesJoueur.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

using Action = messages::MessageJoueurUtiliserObjet;

constexpr double HAUTEUR = EtiquetteMenuObjet::HAUTEUR;
constexpr double MARGE_TEXTE = 24;
constexpr double MARGE_FOND = 16;
constexpr double LARGEUR_NOM_MAX = 560;

/// The top of the row that has `rang` others above it. Rows share their borders.
double y_ligne(std::size_t rang)
{
    // Rows are 64 high but 62 apart, so neighbours overlap by 2. The first starts from 0.75 * 62 =
    // 46.5 before the conversion, which leaves room for the name above.
    return to_int((static_cast<double>(rang) + 0.75) * (HAUTEUR - 2));
}

} // namespace

MenuObjet::MenuObjet(const Contexte& contexte) : _contexte(contexte)
{
    // Registered once, at construction, rather than at each opening.
    contexte.services().stage.on(TouchEvent::TOUCH, *this, &MenuObjet::toucher_scene);
}

void MenuObjet::afficher(Container& fenetre, const BoutonObjet& objet)
{
    no = objet.no;
    _boutonObjet = Watch(objet);
    remove_children();
    _lignes.clear();
    proposer_usage(objet);
    afficher_suite(objet);

    encadrer(_contexte.titre(objet.id));
    fenetre.add_child(share(*this));
    placer(objet.bounds_in(fenetre).center());
}

void MenuObjet::proposer_usage(const BoutonObjet& objet)
{
    const fiches::Fiche& fiche = objet.fiche();
    // Wearing and taking off send the same action code. Only a one-handed item that is not worn
    // offers a choice, and there the flag marks the left hand.
    if (!fiche.equip) {
        if (fiche.use)
            proposer("game.item.use", Action::ACTION_UTILISER);
    } else if (objet.equipe()) {
        proposer("game.item.unequip", Action::ACTION_UTILISER);
    } else if (fiche.oneHand) {
        proposer("game.item.equipRightHand", Action::ACTION_UTILISER);
        proposer("game.item.equipLeftHand", Action::ACTION_UTILISER, true);
    } else {
        proposer("game.item.equip", Action::ACTION_UTILISER);
    }
}

void MenuObjet::afficher_suite(const BoutonObjet& objet)
{
    const fiches::Fiche& fiche = objet.fiche();
    if (!fiche.upgrade.empty())
        proposer("game.item.upgrade", Action::ACTION_AMELIORER);
    if (fiche.sell)
        proposer("game.item.sell", Action::ACTION_VENDRE);
    if (fiche.recycle)
        proposer("game.item.recycle", Action::ACTION_RECYCLER);
    // Offered only beyond one batch: with a batch of 5, a stack of 5 gets the single recycling and
    // a stack of 6 gets both. The flag stands for the whole stack here.
    if (fiche.recycle && objet.quantite() > fiche.recycle->quantity)
        proposer("game.item.recycleAll", Action::ACTION_RECYCLER, true);
    if (objet.raccourci() != BoutonRaccourci::AUCUN)
        proposer("game.item.eraseShortcut", Action::EFFACER_RACCOURCI);

    // Half a row keeps the finger from slipping onto the destruction.
    const double yDetruire = y_ligne(_lignes.size()) + HAUTEUR / 2;
    // The position is worked out beforehand because `proposer` lengthens the list. This row is
    // always present and always last, and `encadrer` relies on that to find the bottom of the
    // board.
    proposer("game.item.destroy", Action::ACTION_DETRUIRE).set_y(yDetruire);
}

EtiquetteMenuObjet& MenuObjet::proposer(std::string_view cle, int action, bool gauche)
{
    const auto ligne = add<EtiquetteMenuObjet>(_contexte, _contexte.texte(cle), action == Action::ACTION_DETRUIRE);
    ligne->set_y(y_ligne(_lignes.size()));
    // `action` and `gauche` are copied, but `no` is a member reached through `this`: the event
    // carries its value at the time of the click.
    ligne->on(BoutonEvent::CLIQUE, *this, [=, this] { emit(ObjetEvent::UTILISER_OBJET, {action, no, gauche}); });
    return *_lignes.emplace_back(ligne);
}

void MenuObjet::encadrer(std::string nom)
{
    const auto etiquette = _contexte.ligne({0, 0, LARGEUR_NOM_MAX, HAUTEUR}, 52, std::move(nom));
    etiquette->center_pivot();
    etiquette->set_y(HAUTEUR / 8);
    add_child(etiquette);

    double largeur = 0;
    for (const auto& ligne : _lignes)
        largeur = std::max(largeur, ligne->largeur_texte());
    largeur += MARGE_TEXTE;
    for (const auto& ligne : _lignes) {
        // All rows take the width of the widest text plus the margin and are centred on x = 0. A
        // widest text of 200 gives 224, with x at -112.
        ligne->definir_largeur(largeur);
        ligne->set_x(-largeur / 2);
    }

    // On a board of its own, or the name would be lost among the items around. A long name widens the board only.
    const double haut = etiquette->bounds().y;
    // With rows of 224 and a name of 300, the board is based on 300 and the rows stay at 224.
    const double largeurFond = std::max(largeur, etiquette->text_bounds().width);
    const auto fond = std::make_shared<Plaque>(Plaque::BOIS_SOMBRE, 4, true);
    fond->placer(Rect{-largeurFond / 2, haut, largeurFond, _lignes.back()->y() + HAUTEUR - haut}.inflated(MARGE_FOND,
                                                                                                          MARGE_FOND));
    // Index 0 puts the board behind the texts, and `placer` reads it back as the first child.
    add_child_at(fond, 0);
}

void MenuObjet::placer(Vec2 point)
{
    const Vec2 debut = parent()->global_to_local({});
    const Vec2 fin = parent()->global_to_local(_contexte.ecran());
    const Rect fond = children().front()->bounds();
    // The board's edges are relative to the menu's origin, so they are taken off the stage's
    // limits. If the board's left edge is at -166 and the stage starts at 0, x cannot go below
    // 166.
    set_position(bounded(point.x, debut.x - fond.x, fin.x - fond.right()),
                 bounded(point.y, debut.y - fond.y, fin.y - fond.bottom()));
}

void MenuObjet::toucher_scene(const TouchEvent& evenement)
{
    // This may be null, and then only the rows count as inside the menu.
    const auto* objet = static_cast<const DisplayObject*>(_boutonObjet.get());
    for (const Touch& toucher : evenement.touches) {
        // The board covers the middle of the item, where a second click must still close the menu.
        const bool surLigne =
            std::ranges::any_of(_lignes, [&](const auto& ligne) { return ligne->contains(toucher.target); });
        // The name and the bare board are not spared: a press there closes the menu too.
        if (toucher.phase == TouchPhase::BEGAN && !surLigne && !(objet && objet->contains(toucher.target)))
            remove_from_parent();
    }
}

} // namespace tarvel::jeuVue::iu
