#pragma once

#include "platform/core/Object.h"
#include "platform/core/Timer.h"
#include "tarvel/messages/MessagesJoueur.h"
#include "tarvel/messages/MessagesPerso.h"

namespace tarvel::messages {
struct Protocole;
}

namespace tarvel::jeuModele {

class Diffusion;
class Monde;
class Persos;

/// Carries out the player's orders. None is answered, but for the placement check. An order is dropped without a word
/// when the game is paused, when its actor is gone or cannot do such a thing, or when it names what does not exist;
/// a refusal that the player must know of is spoken by the actor.
class Ordres : public platform::Object {
public:
    Ordres(Monde& monde, messages::Protocole& protocole, Diffusion& diffusion);

    /// Whether the player has the game running.
    void definir_actif(bool actif) { _actif = actif; }

private:
    void brancher_actions();

    /// The entity of that id as a `T` while the game runs, else null.
    template <class T>
    T* acteur(int id) const;
    template <class T>
    T* acteur_vivant(int id) const;

    void joueur_deplacer(const messages::MessageJoueurDeplacer& ordre);
    void joueur_perso_aller(const messages::MessageJoueurAllerPerso& ordre);
    void joueur_rentrer_maison(const messages::MessageJoueur& ordre);
    void joueur_demolir_maison(const messages::MessageJoueur& ordre);
    void joueur_perso_creer(const messages::MessageJoueurCreerPerso& ordre);
    void joueur_objet_creer(const messages::MessageJoueurCreerObjet& ordre);
    void joueur_attaquer_ennemi_proche(const messages::MessageJoueur& ordre);
    void joueur_revivre(const messages::MessageJoueur& ordre);
    void joueur_ressource_utiliser(const messages::MessageJoueurUtiliserRessource& ordre);
    void joueur_objet_utiliser(const messages::MessageJoueurUtiliserObjet& ordre);
    void joueur_recuperer_caracteristiquePrimaire(const messages::MessageJoueurRecupererCaracteristiquePrimaire& ordre);
    void joueur_valider_emplacement(const messages::MessageJoueurValiderEmplacement& ordre);
    void joueur_donner_ordre(const messages::MessageJoueurDonnerOrdre& ordre);

    // These are also taken during a pause.
    void joueur_actualiser();
    void joueur_mode_auto(const messages::MessagePersoBooleen& ordre);
    void joueur_vision(const messages::MessageJoueurVision& ecran);
    void joueur_verifier_emplacement(const messages::MessageJoueurVerifierEmplacement& demande);
    void verifier_emplacement();

    Monde& _monde;
    Persos& _persos;
    messages::Protocole& _protocole;
    Diffusion& _diffusion;
    bool _actif = false;
    messages::MessageJoueurVerifierEmplacement _emplacements;
    platform::Timer _verification;
};

} // namespace tarvel::jeuModele
