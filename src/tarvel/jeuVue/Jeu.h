#pragma once

#include "platform/core/Json.h"
#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/LanceurSimulation.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::messages {
struct MessageJeuEchec;
struct MessagePersoSauvegarder;
} // namespace tarvel::messages

namespace tarvel::jeuVue {

class SauvegardeJeu;
struct Scene;

/// The interface thread's host of one game (docs/game-view.md). Put on the stage, it starts the simulation and takes
/// the loading picture away once play begins. It raises `EcranEvent::OPTIONS` when the player asks for the settings,
/// and `EcranEvent::STATISTIQUES` when the game is over and torn down, be it quit or unable to start.
class Jeu : public Container {
public:
    /// `config.persos[0]` holds the hero's character record.
    Jeu(const commun::Services& services, Json config, messages::LanceurSimulation lanceur);
    ~Jeu() override;

    /// For the loss and the return of the application's focus. The pause panel and dialogues have their own hold.
    void pause();
    void reprendre();
    void sauvegarder();
    /// Has the hero saved, then tears the game down. May be called at any stage, and gives up on a silent simulation.
    void quitter();

    /// What the menus must tell the player once the game is gone, in words for the player: why it could not start, or
    /// that the hero's last save failed. Empty when all went well.
    const std::string& echec() const { return _echec; }
    /// What is on show; null after the teardown.
    Scene* scene() const { return _scene.get(); }

private:
    struct Regie;

    void demarrer();
    void envoyer_donnees();
    void preparer_monde();
    void completer_config();
    void construire_scene();
    void brancher_regie();
    void init_joueur();
    void iu_finir_chargement();
    /// Takes the loading picture away and resumes, once the land under the camera is painted.
    void commencer();

    void signaler_echec(const messages::MessageJeuEchec& echec);
    void abandonner(std::string_view cleMessage, std::string_view raison);
    /// Ends the start of a saved world that cannot be played, naming its file in the log.
    void refuser_monde(std::string_view raison);
    void sauvegarder_perso(const messages::MessagePersoSauvegarder& sauvegarde);
    void attendre(double delai, Timer::Callback suite);
    void detruire();

    const commun::Services& _services;
    messages::LanceurSimulation _lanceur;
    std::string _echec;
    int _nbDonnees = 0;
    bool _quitte = false;
    bool _commence = false;
    /// Bounds each wait for the simulation.
    Timer _attente;

    std::unique_ptr<Scene> _scene;
    std::unique_ptr<Worker> _simulation;
    std::unique_ptr<SauvegardeJeu> _sauvegarde;
    /// Everything else that listens to the simulation or to the player. Quitting begins by dropping it.
    std::unique_ptr<Regie> _regie;
};

} // namespace tarvel::jeuVue
