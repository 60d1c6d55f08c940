/*
 * Turns the events of the interface into messages to the simulation, with the hero's id added
 * where a message needs it. Orders take another way, through the selection, and a building whose
 * place must be chosen first goes back to the interface before anything is sent. All the listeners
 * are attached once, in the constructor, so the scene's interface and protocol must exist by then.
 */
#include "tarvel/jeuVue/hote/Commandes.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/hote/Selection.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/jeuVue/iu/barres/BarreEvent.h"
#include "tarvel/jeuVue/iu/caracteristiques/CaracteristiqueEvent.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacementEvent.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreEvent.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/ObjetEvent.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuVue {

using iu::IUEvent;

namespace {

constexpr int JOUEUR = FabriquePersos::ID_JOUEUR;

}

Commandes::Commandes(Scene& scene, Selection& selection) : _scene(scene)
{
    brancher_joueur();
    brancher_ordres(selection);
    brancher_emplacement();
    scene.iu->on(IUEvent::ENVOYER_VAGUE, *this, [&scene] { scene.protocole->messageJeuEnvoyerVague.send(); });
    // The id carried by the event says which characteristic is meant; it is passed on as it came.
    scene.iu->on(iu::CaracteristiqueEvent::RECUPERER, *this, [&scene](const iu::CaracteristiqueEvent& caracteristique) {
        scene.protocole->messageJoueurRecupererCaracteristiquePrimaire.send({JOUEUR, caracteristique.id});
    });
}

void Commandes::brancher_joueur()
{
    messages::Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;

    iu.on(IUEvent::RENTRER_MAISON, *this, [&p] { p.messageJoueurRentrerMaison.send({JOUEUR}); });
    iu.on(IUEvent::DEMOLIR_MAISON, *this, [&p] { p.messageJoueurDemolirMaison.send({JOUEUR}); });
    iu.on(IUEvent::ATTAQUER_ENNEMI_PROCHE, *this, [&p] { p.messageJoueurAttaquerEnnemiProche.send({JOUEUR}); });
    iu.on(IUEvent::REVIVRE, *this, [&p] { p.messageJoueurRevivre.send({JOUEUR}); });
    // Both buttons use one message, and the flag tells the simulation which state is wanted rather
    // than asking it to toggle.
    iu.on(IUEvent::MODE_AUTO_ON, *this, [&p] { p.messageJoueurModeAuto.send({JOUEUR, true}); });
    iu.on(IUEvent::MODE_AUTO_OFF, *this, [&p] { p.messageJoueurModeAuto.send({JOUEUR, false}); });
    iu.on(iu::BarreEvent::CREER_PERSO, *this, [this](const iu::BarreEvent& choix) { joueur_creer_perso(choix.id); });
    iu.on(iu::BarreEvent::CREER_OBJET, *this, &Commandes::joueur_creer_objet);
    iu.on(iu::FenetreEvent::UTILISER_RESSOURCE, *this, [&p](const iu::FenetreEvent& ressource) {
        // One unit is used for each event.
        p.messageJoueurUtiliserRessource.send({JOUEUR, ressource.id, 1});
    });
    iu.on(iu::ObjetEvent::UTILISER_OBJET, *this, [&p](const iu::ObjetEvent& objet) {
        p.messageJoueurUtiliserObjet.send({JOUEUR, objet.action, objet.no, objet.gauche});
    });
}

void Commandes::brancher_ordres(Selection& selection)
{
    using Ordre = messages::MessageJoueurDonnerOrdre;

    // Ties one button to one order. The order is copied into the listener but the selection is
    // held by reference, so the selection must outlive these listeners.
    const auto brancher = [&](const EventType<IUEvent>& bouton, int ordre) {
        _scene.iu->on(bouton, *this, [&selection, ordre] { selection.donner_ordre(ordre); });
    };
    brancher(IUEvent::ORDRE_AGRESSIF, Ordre::ORDRE_AGRESSIF);
    brancher(IUEvent::ORDRE_DEFENSIF, Ordre::ORDRE_DEFENSIF);
    brancher(IUEvent::ORDRE_PATROUILLE, Ordre::ORDRE_PATROUILLE);
    brancher(IUEvent::ORDRE_ARRET, Ordre::ORDRE_ARRET);
}

void Commandes::brancher_emplacement()
{
    using Places = iu::ChoixEmplacementEvent;
    messages::Protocole& p = *_scene.protocole;
    iu::IU& outil = *_scene.iu;

    // Placing a building is an exchange: the interface sends the places to check, the simulation
    // answers with one flag after another in a vector, and the interface updates its places from
    // it. Only the validation names the hero and what is to be built.
    outil.on(Places::VERIFIER_EMPLACEMENT, *this, [&p](const Places& places) {
        p.messageJoueurVerifierEmplacement.send({places.actif, places.x, places.y, places.largeur, places.hauteur});
    });
    outil.on(Places::VALIDER_EMPLACEMENT, *this, [&p, &outil](const Places& places) {
        // What is to be placed is read from the interface when the choice is confirmed, not when
        // the listener is attached.
        p.messageJoueurValiderEmplacement.send({JOUEUR, outil.creations_a_placer(), places.x, places.y});
    });
    p.messageEmplacementConstructionLibre.receive(
        *this, [&outil](const std::vector<bool>& libres) { outil.actualiser_emplacements(libres); });
}

// Either opens the choice of a place around the hero or asks for the creation at once, never both.
// In the first case the request goes out later, through the validation of the place.
void Commandes::joueur_creer_perso(const std::string& creation)
{
    const fiches::Fiche* fiche = _scene.services.chargement.trouver(creation);
    // A creation with no record, or whose record has no build part, is still sent to the
    // simulation, which gets the name unchanged.
    if (fiche && fiche->build && fiche->build->chooseLocation)
        _scene.iu->choisir_emplacement(*_scene.zoneJeu, _scene.persos->joueur()->position(), *fiche);
    else
        _scene.protocole->messageJoueurCreerPerso.send({JOUEUR, creation});
}

void Commandes::joueur_creer_objet()
{
    // The event itself carries nothing that is used here: the target, the choice and the upgrade
    // flag are taken from the interface's current state.
    const iu::IU::Fabrication barre = _scene.iu->fabrication();
    _scene.protocole->messageJoueurCreerObjet.send({JOUEUR, barre.cibleId, barre.choix, barre.ameliorer});
}

} // namespace tarvel::jeuVue
