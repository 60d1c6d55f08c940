#pragma once

#include "tarvel/jeuVue/iu/fenetres/Fenetre.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/ObjetEvent.h"
#include "tarvel/messages/MessagesInfos.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvel::jeuVue::iu {

class BoutonObjet;
class MenuObjet;

/// The hero's items: what is worn stands on a figure, the rest in a sorted grid. It raises `ObjetEvent` and
/// `InfosEvent`. A slot out of range is ignored.
class FenetreInventaire : public Fenetre {
public:
    FenetreInventaire(const Contexte& contexte, Container& conteneur, bool feminin);

    /// True when the weapons that the hero holds may have changed.
    bool actualiser_objetInfos(const messages::MessageObjetDonnees& changement);
    void afficher_rechargement(std::string_view idRechargement, int temps);

    std::string idObjet(int slot) const;
    int quantiteObjet(int slot) const;

    /// By slot, as the simulation numbers them.
    std::vector<std::shared_ptr<BoutonObjet>> boutons;
    std::shared_ptr<MenuObjet> menuObjet;

private:
    BoutonObjet* bouton(int slot) const;
    bool ajouter(const messages::ObjetAjoute& objet, int quantite);
    bool equiper(BoutonObjet& objet, bool equipe, bool gauche);
    bool supprimer(BoutonObjet& objet);
    void actualiser_boutons();

    void cliquer(BoutonObjet& objet);
    void utiliser_objet(const ObjetEvent& action);
    void taper(const KeyEvent& touche);
    void raccourci(const BoutonObjet& objet);

    std::shared_ptr<ScrollContainer> _groupe;
};

} // namespace tarvel::jeuVue::iu
