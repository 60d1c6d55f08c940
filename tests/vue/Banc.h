#pragma once

#include "ContenuDEssai.h"
#include "platform/controls/Theme.h"
#include "support/Pixels.h"
#include "support/TestServices.h"
#include "tarvel/jeuVue/Jeu.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvel::jeuVue {

using namespace messages;
using support::looks;

/// A game view whose simulation is the test itself: it writes the records and reads the orders. The hero stands where
/// the camera is at the map's corner, so that stage points and world points agree.
class Banc : public testing::Test, public support::TestServices {
protected:
    static constexpr Vec2 JOUEUR{100, 300};

    Banc();
    ~Banc() override;

    /// Puts a game on the stage, up to the point where it waits for the hero.
    void lancer();
    /// The same, up to the first running frame.
    void jouer();
    void creer_joueur();
    /// Answers the quit message.
    void rendre_joueur();

    /// An entity of 32 x 48, created and given time to load.
    Perso* creer(MessagePersoCreer creation);
    void deplacer(MessagePersoDeplacer deplacement);
    void vidanger(Bytes positions = {});

    template <class Message>
    void ecrire(Tampon<Message>& tampon, const std::type_identity_t<Message>& message)
    {
        tampon.ecrire(message);
        vidanger();
    }

    template <class Message>
    void envoyer(const Channel<Message>& canal, std::type_identity_t<Message> message)
    {
        canal.send(std::move(message));
        clock.settle();
    }

    /// What the view has sent on a channel since the last look.
    template <class Message>
    std::vector<Message> recus(const Channel<Message>& canal)
    {
        clock.settle();
        std::vector<Message> messages;
        Object lecteur;
        canal.receive(lecteur, [&messages](const Message& message) { messages.push_back(message); });
        canal.ignore(lecteur);
        return messages;
    }

    Scene& scene() { return *jeu->scene(); }
    Persos& persos() { return *scene().persos; }
    iu::IU& iu() { return *scene().iu; }
    /// Whether the heartbeat runs.
    bool bat();
    /// Whether a text that ends so is on show.
    bool affiche_texte(std::string_view texte);

    ContenuDEssai contenu;
    Theme theme{stage.fonts(), "menus"};
    Json config;
    std::shared_ptr<Jeu> jeu;
    std::shared_ptr<Protocole> p;
    bool termine = false;
    bool prechargement = false;

private:
    Object _temoin;
};

} // namespace tarvel::jeuVue
