#pragma once

#include "platform/core/Object.h"
#include "tarvel/jeuModele/perso/evenements/ObjetEvent.h"

#include <memory>
#include <vector>

namespace tarvel::jeuModele {

class Aventurier;
class Objet;
class ObjetEquipe;
class ObjetTemporaire;

/// Keeps the interface's copy of a hero's inventory in step. Notices name entries by number, so the news of a stack cut
/// by a rebuild waits until the addition or removal that caused the rebuild has been told.
class AvisObjets : public Object {
public:
    explicit AvisObjets(Aventurier& joueur) : _joueur(joueur) {}

    /// Runs a change that renumbers the inventory and tells of it.
    template <class Changement>
    void renumeroter(Changement changement)
    {
        ++_changementsEnCours;
        changement();
        --_changementsEnCours;
        annoncer_coupes();
    }

    // An entry that is no longer held is not told of.
    void annoncer_ajout(const Objet& objet);
    void annoncer_port(const ObjetEquipe& objet);
    void annoncer_quantite(const Objet& objet, int variation);
    void annoncer_duree(const ObjetTemporaire& objet);
    /// The stack at that place has gone, with the quantity that it held.
    void annoncer_suppression(int no, int quantite);

    /// Fits every stack to the hero's skills.
    void ajuster_piles();

private:
    struct Coupe {
        std::shared_ptr<const Objet> pile;
        int variation;
    };

    void annoncer(int action, const Objet& objet, int variation, messages::MessageObjetDonnees::Donnees donnees);
    void annoncer_coupes();

    Aventurier& _joueur;
    std::vector<Coupe> _coupes;
    int _changementsEnCours = 0;
};

} // namespace tarvel::jeuModele
