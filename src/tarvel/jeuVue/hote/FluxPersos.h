#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/Etats.h"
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
    /// Hands every record of one state of messages/Etats.h to the figures.
    template <messages::EtatPerso etat>
    void suivre(messages::Protocole& protocole);
    /// The hero's ghost greys the screen and changes the music.
    void fantome_joueur(int id, bool fantome);

    Scene& _scene;
    messages::LecteurTampons _lecteur;
    /// When the last block of positions came.
    double _ancienTemps = 0;
};

} // namespace tarvel::jeuVue
