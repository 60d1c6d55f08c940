#include "tarvel/jeuVue/iu/fenetres/menuObjet/MenuObjet.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "tarvel/fiches/Fiche.h"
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

/// The top of the row that has `rang` others above it. Rows share their borders.
double y_ligne(std::size_t rang)
{
    return to_int((static_cast<double>(rang) + 0.75) * (HAUTEUR - 2));
}

} // namespace

MenuObjet::MenuObjet(const Contexte& contexte) : _contexte(contexte)
{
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

    double largeur = 0;
    for (const auto& ligne : _lignes)
        largeur = std::max(largeur, ligne->largeur_texte() + MARGE_TEXTE);
    for (const auto& ligne : _lignes) {
        ligne->definir_largeur(largeur);
        ligne->set_x(-largeur / 2);
    }

    fenetre.add_child(share(*this));
    placer(objet.bounds_in(fenetre).center(), _contexte.titre(objet.id));
}

void MenuObjet::proposer_usage(const BoutonObjet& objet)
{
    const fiches::Fiche& fiche = objet.fiche();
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
    const bool utilisable = !_lignes.empty();
    if (!fiche.upgrade.empty())
        proposer("game.item.upgrade", Action::ACTION_AMELIORER);
    if (fiche.sell)
        proposer("game.item.sell", Action::ACTION_VENDRE);
    if (fiche.recycle)
        proposer("game.item.recycle", Action::ACTION_RECYCLER);
    if (fiche.recycle && objet.quantite() > fiche.recycle->quantity)
        proposer("game.item.recycleAll", Action::ACTION_RECYCLER, true);
    if (objet.raccourci() != BoutonRaccourci::AUCUN)
        proposer("game.item.eraseShortcut", Action::EFFACER_RACCOURCI);

    // Half a row keeps the finger from slipping onto the destruction.
    const double yDetruire = y_ligne(_lignes.size()) + HAUTEUR / 2;
    if (utilisable)
        ajouter_ligne({});
    proposer("game.item.destroy", Action::ACTION_DETRUIRE).set_y(yDetruire);
}

EtiquetteMenuObjet& MenuObjet::ajouter_ligne(std::string texte, bool rouge)
{
    const auto ligne = add<EtiquetteMenuObjet>(_contexte, std::move(texte), rouge);
    ligne->set_y(y_ligne(_lignes.size()));
    return *_lignes.emplace_back(ligne);
}

EtiquetteMenuObjet& MenuObjet::proposer(std::string_view cle, int action, bool gauche)
{
    EtiquetteMenuObjet& ligne = ajouter_ligne(_contexte.texte(cle), action == Action::ACTION_DETRUIRE);
    ligne.on(BoutonEvent::CLIQUE, *this, [=, this] { emit(ObjetEvent::UTILISER_OBJET, {action, no, gauche}); });
    return ligne;
}

void MenuObjet::placer(Vec2 point, std::string nom)
{
    const Vec2 debut = parent()->global_to_local({});
    const Vec2 fin = parent()->global_to_local(_contexte.ecran());
    const auto centrer = [&](double x, double largeur) {
        return bounded(x, debut.x + largeur / 2, fin.x - largeur / 2);
    };
    const Rect lignes = local_bounds();
    set_position(centrer(point.x, lignes.width), bounded(point.y, debut.y + HAUTEUR / 2, fin.y - lignes.bottom()));

    // The name may be wider than the rows, and keeps to the stage by itself.
    const auto etiquette = _contexte.ligne({0, 0, 1024, HAUTEUR + MARGE_TEXTE}, HAUTEUR, std::move(nom));
    etiquette->center_pivot();
    etiquette->set_x(centrer(x(), etiquette->text_bounds().width) - x());
    add_child(etiquette);
}

void MenuObjet::toucher_scene(const TouchEvent& evenement)
{
    const auto* objet = static_cast<const DisplayObject*>(_boutonObjet.get());
    for (const Touch& toucher : evenement.touches) {
        if (toucher.phase == TouchPhase::BEGAN && !contains(toucher.target) &&
            !(objet && objet->contains(toucher.target)))
            remove_from_parent();
    }
}

} // namespace tarvel::jeuVue::iu
