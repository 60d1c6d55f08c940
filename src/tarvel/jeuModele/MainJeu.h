#pragma once

#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/Timer.h"
#include "tarvel/jeuModele/Configuration.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/messages/MessagesJeu.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Worker;
}

namespace tarvel::messages {
struct GrilleTerrain;
struct Protocole;
} // namespace tarvel::messages

namespace tarvel::jeuModele {

class Diffusion;
class Informations;
class Multijoueur;
class Ordres;
class Deroulement;

/// The simulation thread's program for one game. It gathers the data, builds the world, and then decides when that
/// world runs: entities step on their own timers, and the host only pauses, resumes and flushes. Its collaborators in
/// hote/ do the talking: Diffusion publishes the entities, Informations the hero, Ordres carries out the player's
/// orders and Deroulement ties in the waves, the mission's script and the end of the game.
class MainJeu : public platform::Object {
public:
    static constexpr std::uint16_t PORT_MULTIJOUEUR = 8080;

    /// Starts a simulation thread. `port` is that of the multiplayer endpoint: 0 for any free one, none for no
    /// endpoint.
    static std::unique_ptr<platform::Worker> lancer(platform::EventLoop& parent,
                                                    std::shared_ptr<messages::Protocole> protocole,
                                                    std::uint64_t graine, std::optional<std::uint16_t> port);

    /// Runs on `boucle`, whose random source is the game's only one.
    MainJeu(platform::EventLoop& boucle, std::shared_ptr<messages::Protocole> protocole,
            std::optional<std::uint16_t> port = std::nullopt);
    ~MainJeu() override;

    Monde& monde() { return _monde; }

    /// The port that the endpoint listens on, if it does.
    std::optional<std::uint16_t> port() const;

private:
    enum class Etat { CHARGEMENT, CONSTRUIT, TERMINE };

    void brancher_donnees();
    void brancher_commandes();
    void recevoir_donnee_traduction(const messages::MessageDonnee<platform::Json>& message);
    void recevoir_donnee_terrain(const messages::MessageDonnee<messages::GrilleTerrain>& message);

    void demarrer(const messages::MessageJeuDemarrer& message);
    void demarrer2();
    platform::Result<> construire(const messages::MessageJeuDemarrer& demarrage);
    platform::Result<> peupler(const messages::MessageJeuDemarrer& demarrage);
    void signaler_echec(messages::MessageJeuEchec::Operation operation, const platform::Error& erreur);

    void passer_image();
    void jouer();
    void actualiser_frame();
    void pause();
    void reprendre();
    void synchroniser();
    void pause2();
    void reprendre2();

    void envoyer_vague(const messages::MessageEntier& message);
    void sauvegarder();
    void sauvegarder_heros(bool dernier);
    void quitter();

    std::shared_ptr<messages::Protocole> _protocole;
    Monde _monde;
    std::unique_ptr<Informations> _informations;
    std::unique_ptr<Diffusion> _diffusion;
    std::unique_ptr<Ordres> _ordres;
    std::unique_ptr<Deroulement> _deroulement;
    std::unique_ptr<Multijoueur> _multijoueur;

    std::optional<messages::MessageJeuDemarrer> _demarrage;
    bool _traductionRecue = false;
    platform::Result<> _terrainRecu = platform::Error{"no ground was received"};
    Configuration _config;

    Etat _etat = Etat::CHARGEMENT;
    bool _actif = false;         ///< The interface wants the world to run.
    bool _pauseEnRetard = false; ///< The interface has stopped sending its heartbeat.
    platform::Timer _images;     ///< Runs exactly while the world does.
    double _ancienTemps = 0;
    double _ancienTempsSauvegarde = 0;
    double _dernierTempsPrincipale = 0;
};

} // namespace tarvel::jeuModele
