/*
 * Runs the course of a game: it creates or adopts the waves, follows the hero's town, starts the
 * script and watches for the end. `init` comes first, since it sets the configuration and the
 * judge that the later steps use; `lancer_evenements` then hands that judge to the script. From
 * there on everything is driven by events: the registry asks for a check of the game's end, the
 * judge answers, and a win or a loss stops the script and is sent to the interface.
 */
#include "tarvel/jeuModele/hote/Deroulement.h"

#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/Configuration.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/hote/Informations.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/JoueurEvent.h"
#include "tarvel/jeuModele/perso/evenements/ObjetEvent.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/vagues/Vagues.h"
#include "tarvel/jeuModele/vagues/VaguesActualiserEvent.h"
#include "tarvel/jeuModele/ville/Ville.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuModele {

namespace {

/// The configuration's key that tells a lost game.
constexpr const char* CLE_PERDUE = "lost";

} // namespace

Deroulement::Deroulement(Monde& monde, messages::Protocole& protocole, Informations& informations)
    : _monde(monde), _protocole(protocole), _informations(informations)
{
}

Deroulement::~Deroulement() = default;

void Deroulement::adopter_vagues(std::unique_ptr<Vagues> vagues)
{
    _vagues = std::move(vagues);
    // Null is accepted and means that the saved world had no waves. Otherwise the head count is
    // subscribed here, so adopted and newly created waves are counted alike.
    if (_vagues) {
        _vagues->on(VaguesCreerPersoEvent::CREER_PERSO, _monde.persos().effectifs(), &Effectifs::ajouter_vague);
    }
}

void Deroulement::init(Configuration& config)
{
    _config = &config;
    // Adopted waves win over the configuration: creating others here would replace the saved ones.
    if (!_vagues && config.nbVagues > 0) {
        creer_vagues(config);
    }
    if (_vagues) {
        // The interface is attached before the waves start, so that it hears what they publish
        // while starting.
        _informations.suivre_vagues(*_vagues);
        _vagues->init();
    }
    suivre_ville_du_heros();

    Persos& persos = _monde.persos();
    _finPartie.emplace(_vagues.get(), persos);
    // A world already lost never gets the winning check, which is what keeps a resumed loss final.
    // The losing check is attached in both cases.
    if (!json::truthy(config.json, CLE_PERDUE)) {
        persos.on(FinPartieEvent::VERIFIER_FIN_PARTIE, *this, &Deroulement::verifier_gagne);
    }
    persos.on(FinPartieEvent::VERIFIER_FIN_PARTIE, *this, &Deroulement::verifier_perdu);
    // A last wave that brings nobody kills nobody either, and the registry would have nothing to tell.
    if (_vagues) {
        _vagues->on(VaguesActualiserEvent::DERNIERE_VAGUE, *this,
                    [&persos] { persos.emit(FinPartieEvent::VERIFIER_FIN_PARTIE); });
    }
}

void Deroulement::lancer_evenements(const Configuration& config)
{
    if (!json::truthy(config.json, "events")) {
        return;
    }
    // The listener goes in before `init`, because the first event may fire during that call.
    _evenements.on(EvenementEvent::ENVOYER, *this,
                   [this](const EvenementEvent& event) { _protocole.messageEvenement.send(event.infos); });
    _evenements.init(json::get(config.json, "events"), _monde, _vagues.get(), *_finPartie);
    brancher_causes();
}

void Deroulement::envoyer_vague(const Configuration& config, int nombre)
{
    if (!_vagues) {
        creer_vagues(config);
    }
    // `_vagues` cannot be null here: a game that had no waves has just been given some.
    _vagues->envoyer_supplementaire(nombre);
}

void Deroulement::pause()
{
    if (_vagues) {
        _vagues->pause();
    }
}

void Deroulement::reprendre()
{
    if (_vagues) {
        _vagues->reprendre();
    }
}

void Deroulement::terminer()
{
    if (_vagues) {
        _vagues->detruire();
    }
}

void Deroulement::creer_vagues(const Configuration& config)
{
    adopter_vagues(std::make_unique<Vagues>(_monde));
    _vagues->init_data(config.json);
}

void Deroulement::suivre_ville_du_heros()
{
    Ville* ville = _monde.persos().ville_de(_monde.persos().joueur->equipe);
    if (!ville) {
        return;
    }
    _informations.suivre_ville(*ville);
    // `_vagues` is read when the event comes and not when the handler is attached, so waves
    // created later by `envoyer_vague` follow the epoch too.
    ville->on(EpoqueEvent::ACTUALISER_NO_EPOQUE, *this, [this, ville] {
        if (_vagues) {
            _vagues->epoque = ville->epoqueActuelle();
        }
    });
    // Comes last, once the interface and the waves are both listening to the town.
    ville->recuperer_infos();
}

void Deroulement::brancher_causes()
{
    // Subscribes a check only if the script has a use for its cause, so that frequent changes,
    // such as those of a resource, cost nothing otherwise.
    const auto brancher = [this](Cause cause, EventDispatcher& source, const auto& type, auto verifier) {
        if (_evenements.besoin_verifier(cause)) {
            source.on(type, _evenements, verifier);
        }
    };
    Persos& persos = _monde.persos();
    Joueur& heros = *persos.joueur;
    for (Ressource& ressource : heros.ressources) {
        brancher(Cause::RESSOURCES, ressource, RessourceEvent::ACTUALISER_QUANTITE, &Evenements::verifier_ressources);
    }
    brancher(Cause::MAISON, heros, JoueurEvent::ACTUALISER_INFOS, &Evenements::verifier_maison);
    brancher(Cause::OBJETS, heros, ObjetEvent::INFOS_OBJET, &Evenements::verifier_objets);
    brancher(Cause::PERSOS, persos, PersosCreerEvent::CREER, &Evenements::verifier_persos);
    brancher(Cause::NB_PERSOS, persos, VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS, &Evenements::verifier_nbPersos);
    brancher(Cause::NB_MONSTRES, persos, VaguesActualiserEvent::ACTUALISER_NB_MONSTRES,
             &Evenements::verifier_nbMonstres);
    if (Ville* ville = persos.ville_de(heros.equipe)) {
        brancher(Cause::EPOQUE, *ville, EpoqueEvent::ACTUALISER_NO_EPOQUE, &Evenements::verifier_epoque);
    }
}

void Deroulement::verifier_gagne()
{
    if (_finPartie->verifier_gagne()) {
        // The winning check removes itself, so a win is announced once. The losing check stays, as
        // the game may go on.
        _monde.persos().off(FinPartieEvent::VERIFIER_FIN_PARTIE, *this, &Deroulement::verifier_gagne);
        annoncer_fin(true);
    }
}

// A player who plays on after a win can still lose, but a loss is final: whatever the survivors do afterwards, in this
// game or in the world saved from it, the game is not won.
void Deroulement::verifier_perdu()
{
    if (_finPartie->verifier_perdu()) {
        _monde.persos().off(FinPartieEvent::VERIFIER_FIN_PARTIE, *this, &Deroulement::verifier_gagne);
        _monde.persos().off(FinPartieEvent::VERIFIER_FIN_PARTIE, *this, &Deroulement::verifier_perdu);
        // Written through the pointer kept by `init`, under the key that `init` tests when the
        // world is resumed.
        _config->json[CLE_PERDUE] = true;
        annoncer_fin(false);
    }
}

// The story ends with the game, before the interface hears of the end, so that no line comes after it.
void Deroulement::annoncer_fin(bool gagne)
{
    _evenements.arreter();
    _protocole.messageJeuTerminee.send({.gagne = gagne});
}

} // namespace tarvel::jeuModele
