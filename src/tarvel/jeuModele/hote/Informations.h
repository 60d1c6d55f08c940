#pragma once

#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace tarvel::messages {
struct Protocole;
}

namespace tarvel::jeuModele {

class CaracteristiquePrimaire;
class CaracteristiqueSecondaire;
class Competence;
class Joueur;
class Monde;
class Vagues;
class Ville;
struct EpoqueEvent;
struct PersosEvent;

/// Tells the interface what only the simulation knows of the player's own hero and town, and of the world's counters.
/// Each event gives one message at once, whatever the player is looking at and whether or not the game runs.
class Informations : public platform::Object {
public:
    Informations(Monde& monde, messages::Protocole& protocole);

    void suivre_heros(Joueur& heros);
    void suivre_vagues(Vagues& vagues);
    void suivre_ville(Ville& ville);

    void message_normal(std::string texte);
    void message_important(std::string texte);
    void message_alerte(std::string texte);

private:
    void suivre_jauge(CaracteristiquePrimaire& jauge);
    void suivre_carac(CaracteristiqueSecondaire& carac);
    void suivre_competence(Competence& competence);
    void suivre_possessions(Joueur& heros);
    void suivre_activite(Joueur& heros);

    void afficher_gain_niveau(std::string_view cle, const std::string& id, int score);
    void fantome_perso(const PersosEvent& event);
    void actualiser_noEpoque(const EpoqueEvent& event);

    Monde& _monde;
    messages::Protocole& _protocole;
};

} // namespace tarvel::jeuModele
