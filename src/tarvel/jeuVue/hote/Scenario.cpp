/*
 * Turns two messages from the simulation into what the player sees. An event that carries a speech
 * puts a dialogue in the interface's place and holds the game; while that dialogue is displayed,
 * events pile up in `_enAttente`, and its end puts the interface back, replays them and lets the
 * game go on. The end of the game shows the result, notes a won campaign mission in the
 * configuration's characters and starts the matching music.
 */
#include "tarvel/jeuVue/hote/Scenario.h"

#include "tarvel/audio/Musiques.h"
#include "tarvel/jeuVue/dialogue/Dialogue.h"
#include "tarvel/jeuVue/hote/Pause.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/messages/Protocole.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

Scenario::Scenario(Scene& scene, Pause& pause) : _scene(scene), _pause(pause)
{
    scene.protocole->messageEvenement.receive(*this, &Scenario::recevoir_evenement);
    scene.protocole->messageJeuTerminee.receive(*this, &Scenario::actualiser_jeuTerminee);
}

Scenario::~Scenario()
{
    if (_dialogue)
        _dialogue->remove_from_parent();
}

bool Scenario::dialogue_affiche() const
{
    // The dialogue is kept from one speech to the next, so its existence proves nothing: only a
    // parent means that it is displayed.
    return _dialogue && _dialogue->parent();
}

void Scenario::recevoir_evenement(const Json& evenement)
{
    if (const Json& lignes = json::get(evenement, "speech"); lignes.is_array() && !lignes.empty())
        afficher_dialogue(lignes);
    // Tested after the speech has been staged, so the event that opens a dialogue is queued as
    // well, and its own goals and switches wait for the closing.
    if (dialogue_affiche())
        _enAttente.push_back(evenement);
    else
        _scene.iu->afficher_evenements(evenement);
}

void Scenario::afficher_dialogue(const Json& lignes)
{
    if (!_dialogue) {
        _dialogue = std::make_shared<Dialogue>(_scene.services, *_scene.persos);
        _dialogue->on(DialogueEvent::FINIR_DIALOGUE, *this, &Scenario::finir_dialogue);
        _scene.iu->apres_chargement(guarded(*_dialogue, [dialogue = _dialogue.get()] { dialogue->finaliser(); }));
    }
    _scene.hote.add_child(_dialogue);
    _dialogue->afficher(lignes);

    _pause.pause(Pause::Cause::IU);
    _scene.iu->remove_from_parent();
    _scene.iu->effacer_legende();
}

void Scenario::finir_dialogue()
{
    _scene.hote.add_child(_scene.iu);
    // The queue is emptied before the replay, and the loop walks a list of its own that a new
    // event cannot alter.
    for (const Json& evenement : std::exchange(_enAttente, {}))
        _scene.iu->afficher_evenements(evenement);
    _scene.iu->recadrer();
    _pause.reprendre(Pause::Cause::IU);
}

void Scenario::actualiser_jeuTerminee(const messages::MessageJeuTerminee& fin)
{
    _scene.iu->afficher_fin(fin.gagne);
    if (fin.gagne && _scene.services.sauvegardes.mode.campagne)
        noter_mission_gagnee();
    _scene.services.musiques.jouer(fin.gagne ? audio::Musiques::GAGNE : audio::Musiques::PERDU);
}

/// It reaches the character file with the next character save.
void Scenario::noter_mission_gagnee()
{
    sauvegardes::ChargementPartie& campagne = _scene.services.sauvegardes.mode;
    for (Json& perso : _scene.config["persos"]) {
        Json& missions = json::group(perso, "missions");
        // The best difficulty is kept: a mission won at 2 and won again at 1 stays at 2.
        missions[campagne.idMission] = std::max(campagne.difficulte, json::integer(missions, campagne.idMission));
    }
    if (campagne.derniereMission)
        campagne.afficherEpilogue = true;
}

} // namespace tarvel::jeuVue
