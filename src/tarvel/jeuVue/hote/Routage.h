#pragma once

#include "platform/core/Channel.h"
#include "platform/core/Geometry.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/Messages.h"

#include <optional>

namespace tarvel::jeuVue {

struct Scene;

/// Hands the simulation's news of the hero and the town to the widgets and marks that show them. What is meant for a
/// window before the interface has loaded is dropped: all of it is asked for again at that point.
class Routage : public Object {
public:
    explicit Routage(Scene& scene);

private:
    /// The hero's place on the stage.
    struct Silhouette {
        Vec2 tete;
        Vec2 pieds;
    };

    /// Has `router` called for each message of `canal` that comes once the interface has loaded.
    template <class Message, class Router>
    void vers_fenetre(const Channel<Message>& canal, Router router);

    void brancher_caracteristiques();
    void brancher_possessions();
    void brancher_monde();
    void brancher_carte();

    void actualiser_ressourceQuantite(const messages::MessageInfosScore& ressource);
    void actualiser_objetInfos(const messages::MessageObjetDonnees& objet);
    void actualiser_joueurCibleQuantite(const messages::MessageJoueurCible& stock);
    void actualiser_choix_fabrication(const messages::MessagePersoActualiserTexte& atelier);
    void afficher_debug(const messages::MessageDebug& message);
    /// None while the interface is off the screen, when gains and losses are not shown.
    std::optional<Silhouette> silhouette() const;

    Scene& _scene;
};

} // namespace tarvel::jeuVue
