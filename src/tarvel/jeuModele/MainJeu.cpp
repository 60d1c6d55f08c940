/*
 * Runs one game's simulation on an event loop, driven by the messages of the protocol. Records,
 * language, translation and start request each lead to `demarrer2`, which builds the world once
 * all of them are there. From then on `synchroniser` starts and stops the frame timer according to
 * two flags: the pause that was asked for, and the one imposed when the interface falls silent.
 * Saving, waves and resuming are accepted only in the state CONSTRUIT, which a failed start never
 * reaches and which quitting leaves for good.
 */
#include "tarvel/jeuModele/MainJeu.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Worker.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/hote/Cadence.h"
#include "tarvel/jeuModele/hote/Deroulement.h"
#include "tarvel/jeuModele/hote/Diffusion.h"
#include "tarvel/jeuModele/hote/Informations.h"
#include "tarvel/jeuModele/hote/Ordres.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/multijoueur/Multijoueur.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/registre/NouveauMonde.h"
#include "tarvel/jeuModele/sauvegarde/FichierMonde.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuModele {

using namespace messages;

namespace {

constexpr double SILENCE_MAX = 3000;
constexpr double PERIODE_SAUVEGARDE_HEROS = 300'000;

/// What the view is taken to show until it says otherwise.
MessageJoueurVision premier_ecran(const Perso& heros)
{
    constexpr double DEMI_LARGEUR = 640;
    constexpr double DEMI_HAUTEUR = 360;
    // Left, top, right, bottom: a hero at (1000, 1000) gives 360, 640, 1640, 1360.
    return {to_int(heros.x() - DEMI_LARGEUR), to_int(heros.y() - DEMI_HAUTEUR), to_int(heros.x() + DEMI_LARGEUR),
            to_int(heros.y() + DEMI_HAUTEUR)};
}

} // namespace

std::unique_ptr<Worker> MainJeu::lancer(EventLoop& parent, std::shared_ptr<Protocole> protocole, std::uint64_t graine,
                                        std::optional<std::uint16_t> port)
{
    // The simulation is created inside the callback, on the loop that the worker passes in, not on
    // `parent`.
    return std::make_unique<Worker>(parent, graine, [protocole = std::move(protocole), port](EventLoop& boucle) {
        return std::make_shared<MainJeu>(boucle, protocole, port);
    });
}

// Members are initialised in the order of their declaration, so `_diffusion` must be declared
// before `_ordres`, and `_informations` before `_deroulement`, which dereference them here.
MainJeu::MainJeu(EventLoop& boucle, std::shared_ptr<Protocole> protocole, std::optional<std::uint16_t> port)
    : _protocole(std::move(protocole)), _monde(boucle),
      _informations(std::make_unique<Informations>(_monde, *_protocole)),
      _diffusion(std::make_unique<Diffusion>(_monde, *_protocole)),
      _ordres(std::make_unique<Ordres>(_monde, *_protocole, *_diffusion)),
      _deroulement(std::make_unique<Deroulement>(_monde, *_protocole, *_informations)),
      _images(boucle, *this, PERIODE_IMAGE, 0, [this] { passer_image(); })
{
    if (port) {
        _multijoueur = std::make_unique<Multijoueur>(_monde, *_diffusion, *_informations, *port);
    }
    brancher_donnees();
    brancher_commandes();
    // Opened last, when all the receivers are connected.
    _protocole->versSimulation.open(boucle);
}

MainJeu::~MainJeu()
{
    _protocole->versSimulation.close();
}

std::optional<std::uint16_t> MainJeu::port() const
{
    return _multijoueur ? _multijoueur->port() : std::nullopt;
}

void MainJeu::brancher_donnees()
{
    _protocole->messageDonnee.receive(*this, [this](const MessageDonnee<std::shared_ptr<const Fiche>>& message) {
        // A null record is not counted either, so it does not bring the start any closer.
        if (message.donnee) {
            _monde.donnees().ajouter_donnee(message.donnee);
            demarrer2();
        }
    });
    _protocole->messageDonneeLangue.receive(*this, [this](const MessageDonnee<std::string>& message) {
        _monde.donnees().langue = message.donnee;
        // The language closes the series of records: one that came later would stay unsorted at
        // the end of its list.
        _monde.donnees().finaliser();
        demarrer2();
    });
    _protocole->messageDonneeTraduction.receive(*this, &MainJeu::recevoir_donnee_traduction);
    _protocole->messageDonneeTerrain.receive(*this, &MainJeu::recevoir_donnee_terrain);
}

void MainJeu::brancher_commandes()
{
    _protocole->messageJeuDemarrer.receive(*this, &MainJeu::demarrer);
    _protocole->messageJeuActualiser.receive(*this, &MainJeu::actualiser_frame);
    _protocole->messageJeuPause.receive(*this, &MainJeu::pause);
    _protocole->messageJeuReprendre.receive(*this, &MainJeu::reprendre);
    _protocole->messageJeuSauvegarder.receive(*this, &MainJeu::sauvegarder);
    _protocole->messageJeuEnvoyerVague.receive(*this, &MainJeu::envoyer_vague);
    _protocole->messageJeuQuitter.receive(*this, &MainJeu::quitter);
}

void MainJeu::recevoir_donnee_traduction(const MessageDonnee<Json>& message)
{
    if (message.donnee.is_object()) {
        for (const auto& [cle, texte] : message.donnee.items()) {
            if (texte.is_string()) {
                // Tables are merged key by key: a second one replaces only the texts that it
                // names.
                _monde.donnees().traduction[cle] = texte.get<std::string>();
            }
        }
    }
    _traductionRecue = true;
    demarrer2();
}

void MainJeu::recevoir_donnee_terrain(const MessageDonnee<GrilleTerrain>& message)
{
    // An error is only kept here; `peupler` returns it if a new world needs the terrain, and a
    // saved world ignores it. This arrival does not call `demarrer2`, so the terrain must come
    // before the last message awaited there.
    _terrainRecu = _monde.terrain().init(message.donnee, _monde.donnees());
}

void MainJeu::demarrer(const MessageJeuDemarrer& message)
{
    _demarrage = message;
    demarrer2();
}

void MainJeu::demarrer2()
{
    const Donnees& donnees = _monde.donnees();
    // Too many records are no obstacle: if 120 are expected, 119 wait while 120 or 121 go ahead.
    // The test of the state lets the world be built once only, whatever arrives later.
    if (_etat != Etat::CHARGEMENT || !_demarrage || donnees.nbDonnees < _demarrage->nbDonnees ||
        donnees.langue.empty() || !_traductionRecue) {
        return;
    }
    const auto resultat = construire(*_demarrage);
    // Not before `construire` returns, as it reads the request by reference.
    _demarrage.reset();
    _etat = resultat ? Etat::CONSTRUIT : Etat::TERMINE;
    // Called directly, because `synchroniser` does nothing while the frame timer is already
    // stopped. `_etat` is set first since `jouer`, called from there, depends on it.
    pause2();
    if (!resultat) {
        signaler_echec(MessageJeuEchec::Operation::DEMARRAGE, resultat.error());
    }
}

Result<> MainJeu::construire(const MessageJeuDemarrer& demarrage)
{
    _monde.ia().init0();
    if (auto resultat = peupler(demarrage); !resultat) {
        return resultat;
    }

    // Whether loaded or new, a world that `peupler` accepts must have its `joueur` by now.
    Joueur& heros = *_monde.persos().joueur;
    _informations->suivre_heros(heros);
    _deroulement->init(_config);
    _diffusion->actualiser_vision(premier_ecran(heros));
    _deroulement->lancer_evenements(_config);
    return {};
}

Result<> MainJeu::peupler(const MessageJeuDemarrer& demarrage)
{
    if (json::truthy(demarrage.config, "world")) {
        auto charge = charger_monde(_monde, demarrage.sauvegarde, demarrage.config);
        if (!charge) {
            return charge.error();
        }
        _config = std::move(charge->config);
        // The saved waves are handed over before `construire` calls `_deroulement->init`.
        _deroulement->adopter_vagues(std::move(charge->vagues));
        _monde.ia().init();
        return {};
    }

    if (!_terrainRecu) {
        return _terrainRecu;
    }
    auto config = Configuration::lire(demarrage.config, _monde);
    if (!config) {
        return config.error();
    }
    // Assigned first because `NouveauMonde` is given the member, not the local result.
    _config = std::move(*config);
    NouveauMonde nouveau(_monde, _config);
    nouveau.init();
    // Has to stay between the two stages of `nouveau`; a loaded world needs this call only once
    // everything is read.
    _monde.ia().init();
    nouveau.init2();
    return {};
}

void MainJeu::signaler_echec(MessageJeuEchec::Operation operation, const Error& erreur)
{
    log::error("The world cannot be {}: {}", operation == MessageJeuEchec::Operation::DEMARRAGE ? "built" : "saved",
               erreur.message);
    _protocole->messageJeuEchec.send({operation, erreur.message});
}

void MainJeu::passer_image()
{
    jouer();
    // Measured by the frames themselves, so once they have stopped, only a sign of life through
    // `actualiser_frame` can clear the flag.
    _pauseEnRetard = _monde.boucle().now() - _dernierTempsPrincipale > SILENCE_MAX;
    synchroniser();
}

void MainJeu::jouer()
{
    const double maintenant = _monde.boucle().now();
    // The factor comes from the time elapsed since the previous call, so `_ancienTemps` is moved
    // on only after it is computed.
    _monde.definir_multiplicateur_vitesse(multiplicateur_vitesse(maintenant - _ancienTemps));
    _ancienTemps = maintenant;
    _diffusion->vidanger();

    // Without a built world there may be no hero for `sauvegarder_heros` to dereference.
    if (_etat == Etat::CONSTRUIT && maintenant - _ancienTempsSauvegarde > PERIODE_SAUVEGARDE_HEROS) {
        _ancienTempsSauvegarde = maintenant;
        sauvegarder_heros(false);
    }
}

void MainJeu::actualiser_frame()
{
    _dernierTempsPrincipale = _monde.boucle().now();
    _pauseEnRetard = false;
    synchroniser();
}

void MainJeu::pause()
{
    _actif = false;
    synchroniser();
}

void MainJeu::reprendre()
{
    // A world is always built paused, whatever was asked before. The request also shows that the interface is alive.
    _actif = _etat == Etat::CONSTRUIT;
    actualiser_frame();
}

// The only way in and out of a pause once the world is built, so the two kinds of steps strictly alternate.
void MainJeu::synchroniser()
{
    // Orders follow the pause that was asked for, not the one due to silence.
    _ordres->definir_actif(_actif);
    const bool enMarche = _actif && !_pauseEnRetard;
    // Comparing with the timer makes repeated requests harmless: a second `pause` in a row finds
    // it stopped and does nothing.
    if (enMarche && !_images.running()) {
        reprendre2();
    } else if (!enMarche && _images.running()) {
        pause2();
    }
}

void MainJeu::pause2()
{
    _monde.persos().pause();
    _deroulement->pause();
    // A last step after everything is paused, so that `vidanger` runs once more before the frames
    // stop.
    jouer();
    _images.stop();
}

void MainJeu::reprendre2()
{
    // Otherwise the whole pause would count as elapsed time in the `jouer` below. The factor
    // likewise returns to 1 before anything resumes, in place of the last one from before the
    // pause.
    _ancienTemps = _monde.boucle().now();
    _monde.definir_multiplicateur_vitesse(1);
    _monde.persos().reprendre();
    _deroulement->reprendre();
    jouer();
    _images.start();
}

void MainJeu::envoyer_vague(const MessageEntier& message)
{
    if (_etat == Etat::CONSTRUIT) {
        _deroulement->envoyer_vague(_config, message.entier);
    }
}

void MainJeu::sauvegarder()
{
    // Outside a game the request is answered with a failure instead of being dropped.
    auto octets = _etat == Etat::CONSTRUIT ? sauvegarder_monde(_monde, _config, _deroulement->vagues())
                                           : Error{"no game is under way"};
    if (octets) {
        _protocole->messageSauvegarde.send(std::move(*octets));
    } else {
        signaler_echec(MessageJeuEchec::Operation::SAUVEGARDE, octets.error());
    }
}

void MainJeu::sauvegarder_heros(bool dernier)
{
    const Joueur& heros = *_monde.persos().joueur;
    _protocole->messagePersoSauvegarder.send({heros.nom, heros.sauvegarder(), dernier});
}

void MainJeu::quitter()
{
    // Stops the frames first, so the hero saved below is no longer changing with them.
    pause();
    _multijoueur.reset();
    if (_etat == Etat::CONSTRUIT) {
        _diffusion->vidanger();
        sauvegarder_heros(true);
    } else {
        // There is no hero to save, but the end still has to be announced.
        _protocole->messagePersoSauvegarder.send({.quitter = true});
    }
    _deroulement->terminer();
    // Final: from here on `demarrer2` returns at once and `reprendre` leaves the game paused.
    _etat = Etat::TERMINE;
}

} // namespace tarvel::jeuModele
