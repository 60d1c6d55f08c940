/*
 * Runs a game view beside a worker that is given no simulation, so that the test answers over the
 * protocol the view hands out. `lancer` comes first, since it makes the game and sets `p`;
 * `creer_joueur` then supplies the hero, and `jouer` does both. The helpers that write flush the
 * buffers and settle the clock before they return.
 */
#include "Banc.h"

#include "platform/core/Worker.h"
#include "platform/display/TextField.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/commun/MainEvent.h"

#include <algorithm>

namespace tarvel::jeuVue {

Banc::Banc()
    : config(Json::parse(R"({"persos": [{"name": "Ada", "race": "human"}], "waves": {"count": 3},
                             "towns": [{"characters": 20, "startingRessources": 5}]})"))
{
    start(theme, contenu.path());
    services().sauvegardes.mode.partiePersonnalisee = true;
    services().bus.on(commun::MainEvent::EFFACER_PRECHARGEMENT, _temoin, [this] { prechargement = false; });
}

Banc::~Banc()
{
    stage.remove_children();
    // The stage shares ownership of the game, so both references are dropped before the loop runs
    // what is still pending.
    jeu.reset();
    loop.run_pending();
}

void Banc::lancer()
{
    termine = false;
    // Set before the game is built, so that an event raised during its start is not overwritten.
    prechargement = true;
    stage.remove_children();
    jeu = std::make_shared<Jeu>(services(), config, [this](std::shared_ptr<Protocole> protocole) {
        p = std::move(protocole);
        p->versSimulation.open(loop);
        return std::make_unique<Worker>(loop, 0, [](EventLoop&) { return nullptr; });
    });
    jeu->on(commun::EcranEvent::STATISTIQUES, _temoin, [this] { termine = true; });
    stage.add_child(jeu);
    step();
}

void Banc::creer_joueur()
{
    creer({.id = 0, .race = "human", .x = static_cast<int>(JOUEUR.x), .y = static_cast<int>(JOUEUR.y)});
    ecrire(p->apparence, {0, {{.f = 0, .c = {}}}});
    step();
}

void Banc::jouer()
{
    lancer();
    creer_joueur();
}

void Banc::rendre_joueur()
{
    // If the count is not 1, the assertion leaves this function and no hero is sent back.
    ASSERT_EQ(recus(p->messageJeuQuitter).size(), 1);
    envoyer(p->messagePersoSauvegarder, {"Ada", {{"race", "human"}, {"level", 7}}, true});
    step();
}

Perso* Banc::creer(MessagePersoCreer creation)
{
    // A size of 0 stands for one that the test did not give.
    creation.largeur = creation.largeur != 0 ? creation.largeur : 32;
    creation.hauteur = creation.hauteur != 0 ? creation.hauteur : 48;
    ecrire(p->creations, creation);
    return persos().trouver(creation.id);
}

void Banc::deplacer(MessagePersoDeplacer deplacement)
{
    ByteWriter bloc;
    formats::POSITION.ecrire(bloc, deplacement);
    vidanger(bloc.take());
}

void Banc::vidanger(Bytes positions)
{
    p->vidanger(std::move(positions));
    clock.settle();
}

bool Banc::bat()
{
    // The first read discards older heartbeats, so that the second counts those of a single step.
    recus(p->messageJeuActualiser);
    step();
    return recus(p->messageJeuActualiser).size() == 1;
}

bool Banc::affiche_texte(std::string_view texte)
{
    return std::ranges::any_of(find_all<TextField>(),
                               [texte](const TextField* champ) { return champ->text().ends_with(texte); });
}

} // namespace tarvel::jeuVue
