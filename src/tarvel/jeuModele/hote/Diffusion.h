#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/jeuModele/hote/InfosJoueur.h"

#include <map>

namespace tarvel::jeuModele {

class Monde;
class Persos;
struct AnimationEvent;
struct BulleEvent;
struct EffetEvent;
struct PersosCreerEvent;
struct PersosEvent;

/// Turns the registry's events into records for the viewers. The local viewer is the interface thread. A guest's viewer
/// only learns which entities exist: it is given no rectangle, so nothing is ever written for it.
class Diffusion : public platform::Object {
public:
    Diffusion(Monde& monde, messages::Protocole& protocole);

    void actualiser_vision(const messages::MessageJoueurVision& ecran) { _local.actualiser_vision(ecran); }

    /// Hands the view all that has been written since the last time.
    void vidanger();

    /// A guest's viewer is known by the id of its hero.
    void ajouter_joueur(int id);
    void supprimer_joueur(int id) { _invites.erase(id); }

private:
    /// Publishes one state of messages/Etats.h, from its row of `Source` in Diffusion.cpp.
    template <messages::EtatPerso etat>
    void suivre();

    void creer_perso(const PersosCreerEvent& event);
    void deplacer_perso(const PersosEvent& event);
    void detruire_perso(const PersosEvent& event);
    void actualiser_bulle_perso(const BulleEvent& event);
    void animer_perso(const AnimationEvent& event);
    void afficher_effet(const EffetEvent& event);
    void actualiser_choixFabrication(const PersosEvent& event);

    Persos& _persos;
    messages::Protocole& _protocole;
    InfosJoueur _local;
    std::map<int, InfosJoueur> _invites;
};

} // namespace tarvel::jeuModele
