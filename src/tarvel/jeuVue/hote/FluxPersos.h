#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/LecteurTampons.h"
#include "tarvel/messages/MessagesPerso.h"

namespace tarvel::jeuVue {

struct Scene;

struct FluxEvent {
    static constexpr EventType<FluxEvent> JOUEUR_CREE{"joueurCree"};
    static constexpr EventType<FluxEvent> PERSO_DETRUIT{"persoDetruit"};

    int id = 0;
};

/// Applies the simulation's stream of entity changes to the sprites, and to whatever else they concern.
class FluxPersos : public EventDispatcher {
public:
    explicit FluxPersos(Scene& scene);

private:
    void creer_perso(const messages::MessagePersoCreer& creation);
    void deplacer_perso(const Bytes& positions);
    void detruire_perso(int id);
    void fantome_perso(int id, bool fantome);

    Scene& _scene;
    messages::LecteurTampons _lecteur;
    /// When the last block of positions came.
    double _ancienTemps = 0;
};

} // namespace tarvel::jeuVue
