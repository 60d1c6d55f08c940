#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"

#include <memory>
#include <vector>

namespace tarvel::messages {
struct MessageJeuTerminee;
}

namespace tarvel::jeuVue {

class Dialogue;
class Pause;
struct Scene;

/// Stages the story: a mission's events, whose speeches hold the game and take the interface's place, and the win or
/// the loss. The goals, messages and switches that come during a dialogue reach the interface in order when it closes.
class Scenario : public Object {
public:
    Scenario(Scene& scene, Pause& pause);
    ~Scenario() override;

    bool dialogue_affiche() const;

private:
    void recevoir_evenement(const Json& evenement);
    void afficher_dialogue(const Json& lignes);
    void finir_dialogue();
    void actualiser_jeuTerminee(const messages::MessageJeuTerminee& fin);
    void noter_mission_gagnee();

    Scene& _scene;
    Pause& _pause;
    std::shared_ptr<Dialogue> _dialogue;
    std::vector<Json> _enAttente;
};

} // namespace tarvel::jeuVue
