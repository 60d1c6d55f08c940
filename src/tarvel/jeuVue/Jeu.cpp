/*
 * Runs one game from the loading picture to the teardown, in stages that wait for events. Being
 * put on the stage launches the simulation and sends it the data tables; once it runs, the save
 * and the land are loaded, the scene is built and the start message goes out. The hero's creation
 * then brings in the interface, and play begins when that has loaded and the land is painted.
 * Failures pass through `abandonner` into `quitter`, which asks for a last save, and the end is
 * `detruire`. One timer, `_attente`, bounds both the start and the end.
 */
#include "tarvel/jeuVue/Jeu.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Worker.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/apparences/EditerApparence.h"
#include "tarvel/jeuVue/bulles/Bulles.h"
#include "tarvel/jeuVue/climat/Climat.h"
#include "tarvel/jeuVue/hote/Ambiance.h"
#include "tarvel/jeuVue/hote/Commandes.h"
#include "tarvel/jeuVue/hote/FluxPersos.h"
#include "tarvel/jeuVue/hote/Pause.h"
#include "tarvel/jeuVue/hote/Routage.h"
#include "tarvel/jeuVue/hote/SauvegardeJeu.h"
#include "tarvel/jeuVue/hote/Scenario.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/hote/Selection.h"
#include "tarvel/jeuVue/hote/Touches.h"
#include "tarvel/jeuVue/hote/Vision.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/jeuVue/terrain/Terrain.h"
#include "tarvel/messages/Protocole.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace tarvel::jeuVue {

using commun::EcranEvent;
using commun::MainEvent;

namespace {

/// How long the simulation may take, in milliseconds, to show the hero and to hand it back.
constexpr double DELAI_DEMARRAGE = 60'000;
constexpr double DELAI_QUITTER = 5'000;

/// What the camera will show when the hero appears: the hero begins in the player's town, which stands on the map's
/// centre line of an axis where it has no place, and the camera starts at zoom 1 unless the map would not cover the
/// window.
Rect vue_de_depart(const Json& ville, Vec2 tailleCarte, Vec2 ecran)
{
    // A window of 1920 by 1080 over a map of 1600 by 1200 needs a zoom of 1.2, the larger of 1.2
    // and 0.9, and then shows 1600 by 900 of the map.
    const double zoom = std::max({1.0, ecran.x / tailleCarte.x, ecran.y / tailleCarte.y});
    const Vec2 taille = ecran / zoom;
    const auto centre = [&ville](const char* axe, double cote) {
        const double place = json::number(ville, axe) * Carte::LARGEUR_CASE;
        return place == 0 ? cote / 2 : place;
    };
    const Vec2 coin{centre("x", tailleCarte.x) - taille.x / 2, centre("y", tailleCarte.y) - taille.y / 2};
    // The zoom keeps the view no larger than the map, so the upper bounds are not negative and the
    // rectangle stays on the map.
    return {bounded(coin.x, 0.0, tailleCarte.x - taille.x), bounded(coin.y, 0.0, tailleCarte.y - taille.y), taille.x,
            taille.y};
}

} // namespace

// The parts that live from the wiring of the scene to the start of quitting. Members are built in
// the order of their declaration, so `selection` must stand before `commandes`, and `pause` before
// `scenario`, which are built with them.
struct Jeu::Regie : Object {
    explicit Regie(Scene& scene)
        : pause(scene), flux(scene), selection(scene), commandes(scene, selection), routage(scene), ambiance(scene),
          scenario(scene, pause)
    {
    }

    Pause pause;
    FluxPersos flux;
    Selection selection;
    Commandes commandes;
    Routage routage;
    Ambiance ambiance;
    Scenario scenario;
    // From the hero's creation on.
    std::optional<Vision> vision;
    std::optional<Touches> touches;
};

Jeu::Jeu(const commun::Services& services, Json config, messages::LanceurSimulation lanceur)
    : _services(services), _lanceur(std::move(lanceur)), _attente(services.loop, *this, 0, 1),
      _scene(new Scene{services, *this, std::move(config), std::make_shared<messages::Protocole>()})
{
    on(StageEvent::ADDED_TO_STAGE, *this, &Jeu::demarrer);
}

Jeu::~Jeu() = default;

void Jeu::demarrer()
{
    off(StageEvent::ADDED_TO_STAGE, *this);
    messages::Protocole& protocole = *_scene->protocole;
    // The receivers are in place before the channel opens and the simulation is launched, so that
    // an early failure finds its handler.
    protocole.messagePersoSauvegarder.receive(*this, &Jeu::sauvegarder_perso);
    protocole.messageJeuEchec.receive(*this, &Jeu::signaler_echec);
    protocole.versInterface.open(_services.loop);

    _simulation = _lanceur(_scene->protocole);
    _simulation->on(WorkerEvent::RUNNING, *this, &Jeu::preparer_monde);
    envoyer_donnees();
    // This deadline runs until `init_joueur` stops it, so it covers the loading of the world as
    // well as the simulation's answer.
    attendre(DELAI_DEMARRAGE, [this] { abandonner("game.errors.world", "the simulation never showed the hero"); });
}

void Jeu::envoyer_donnees()
{
    const messages::Protocole& protocole = *_scene->protocole;
    const Json& interdits = json::get(_scene->config, "forbidden");
    for (const auto& [id, fiche] : _services.chargement.donnees) {
        if (std::find(interdits.begin(), interdits.end(), id) == interdits.end()) {
            protocole.messageDonnee.send({fiche});
            // `preparer_monde` sends this count with the start message; the forbidden tables are
            // not in it.
            ++_nbDonnees;
        }
    }
    // The language comes last: it tells the simulation that its tables are complete.
    protocole.messageDonneeLangue.send({_services.langues.courante});
    protocole.messageDonneeTraduction.send({_services.langues.groupe("game.messages")});
}

void Jeu::preparer_monde()
{
    const std::string monde = json::text(_scene->config, "world");
    Result<Bytes> sauvegarde = monde.empty() ? Bytes() : _services.sauvegardes.mondes.charger_sauvegarde(monde);
    if (!sauvegarde)
        return refuser_monde(sauvegarde.error().message);
    Result<std::shared_ptr<Terrain>> terrain = Terrain::charger(_services, _scene->config);
    if (!terrain)
        return monde.empty() ? abandonner("game.errors.map", terrain.error().message)
                             : refuser_monde(terrain.error().message);

    _scene->terrain = *terrain;
    // These steps depend on one another: the completion places the towns on the loaded map, the
    // scene reads the player's town from the completed configuration, and the wiring needs the
    // interface that the scene creates.
    completer_config();
    construire_scene();
    brancher_regie();

    const messages::Protocole& protocole = *_scene->protocole;
    protocole.messageDonneeTerrain.send({_scene->terrain->carte().donnees()});
    protocole.messageJeuDemarrer.send({_scene->config, _nbDonnees, *std::move(sauvegarde)});
}

void Jeu::completer_config()
{
    Json& config = _scene->config;
    const Json& limites = json::get(_services.sauvegardes.options.data, "game");
    json::group(config, "waves")["monstersLimit"] = json::get(limites, "monstersLimit");

    for (const char* liste : {"persos", "characters"}) {
        if (json::get(config, liste).is_array()) {
            for (Json& perso : config[liste])
                editer_apparence(perso, _services.chargement, _services.loop.random());
        }
    }
    if (json::get(config, "towns").is_array()) {
        // The limit from the player's settings replaces what the configuration held; `Ville` reads
        // 0 there as its default of 50 soldiers.
        for (Json& ville : config["towns"]) {
            if (ville.is_object())
                ville["soldiersLimit"] = json::get(limites, "soldiersLimit");
        }
        _scene->terrain->carte().placer_villes(config["towns"]);
    }
}

void Jeu::construire_scene()
{
    Scene& scene = *_scene;
    const Carte& carte = scene.terrain->carte();
    scene.zoneJeu = add<Container>();
    scene.zoneJeu->add_child(scene.terrain);
    // While the world is being built, the land paints first where the camera will look.
    const Rect depart = vue_de_depart(scene.ville_du_joueur(), carte.taille(), scene.services.stage.size());
    scene.terrain->viser(depart, depart);
    scene.persos = scene.zoneJeu->add<Persos>(_services, carte.hauteur());
    if (scene.nb_villes() <= 1) {
        scene.climat = scene.zoneJeu->add<Climat>(_services, carte.taille());
        scene.climat->amisMax = json::integer(scene.ville_du_joueur(), "characters");
    }
    scene.iu = std::make_shared<iu::IU>(_services, scene.config);
    // Makes, from a member function of the interface, a callback that the bubbles can keep. The
    // weak pointer keeps them from holding the interface alive, and once it is gone they get no
    // zones to avoid.
    const auto zones = [iu = std::weak_ptr(scene.iu)](auto lire) {
        return [iu, lire] {
            const std::shared_ptr<iu::IU> interface = iu.lock();
            return interface ? (*interface.*lire)() : std::vector<Rect>();
        };
    };
    scene.persos->bulles().eviter(zones(&iu::IU::zones_du_haut), zones(&iu::IU::zones_des_cotes));
}

void Jeu::brancher_regie()
{
    // Kept outside `Regie`, since quitting drops that first and the hero's last save still has to
    // be written afterwards.
    _sauvegarde = std::make_unique<SauvegardeJeu>(*_scene);
    _regie = std::make_unique<Regie>(*_scene);
    Regie& regie = *_regie;
    iu::IU& iu = *_scene->iu;

    regie.flux.on(FluxEvent::JOUEUR_CREE, regie, [this] { init_joueur(); });
    regie.flux.on(FluxEvent::PERSO_DETRUIT, regie,
                  [&regie](const FluxEvent& disparu) { regie.selection.retirer(disparu.id); });
    iu.on(iu::IUEvent::FINIR_CHARGEMENT, regie, [this] { iu_finir_chargement(); });
    // This listener and those for quitting and the settings belong to the game itself, so they
    // outlast `Regie`, while the one above goes with it.
    iu.on(iu::IUEvent::ECHEC_CHARGEMENT, *this,
          [this] { abandonner("game.errors.interface", "a file of the interface is unusable"); });
    iu.on(iu::IUEvent::QUITTER, *this, &Jeu::quitter);
    iu.on(EcranEvent::OPTIONS, *this, [this] { emit(EcranEvent::OPTIONS); });
    _services.bus.on(MainEvent::REDIMENSIONNER, iu, &iu::IU::recadrer);
}

void Jeu::init_joueur()
{
    Regie& regie = *_regie;
    _attente.stop();
    _scene->persos->joueur()->definir_cercle(true);
    _scene->iu->init();
    if (!regie.scenario.dialogue_affiche())
        add_child(_scene->iu);

    regie.vision.emplace(*_scene);
    regie.touches.emplace(*_scene, regie.scenario, regie.selection, *regie.vision);
    _services.bus.on(commun::ZoomEvent::ZOOMER, regie, [&regie](const commun::ZoomEvent& molette) {
        if (!regie.scenario.dialogue_affiche())
            regie.vision->gerer_zoom(molette);
    });
    regie.pause.demarrer_battement();
}

void Jeu::iu_finir_chargement()
{
    const Scene& scene = *_scene;
    scene.iu->charger_configuration(json::get(json::at(json::get(scene.config, "persos"), 0), "ui"));
    if (json::integer(json::get(scene.config, "waves"), "count") == 0 && scene.nb_villes() == 1)
        scene.iu->afficher_bouton_envoyer_vague();
    scene.iu->init_ressources(json::integer(scene.ville_du_joueur(), "startingRessources"));
    scene.protocole->messageJoueurActualiser.send({scene.persos->joueur()->id});
    scene.persos->init_interface();

    // Play begins on painted land. The land paints what the camera shows first, and has mostly done so by now; what
    // is left takes a frame or two more.
    if (scene.terrain->vue_peinte())
        return commencer();
    // Owned by `Regie`, so that quitting during this wait also ends it, and taken off before
    // `commencer` so that play begins once.
    _services.loop.on(FrameEvent::FRAME, *_regie, [this] {
        if (_scene->terrain->vue_peinte()) {
            _services.loop.off(FrameEvent::FRAME, *_regie);
            commencer();
        }
    });
}

void Jeu::commencer()
{
    _commence = true;
    _scene->terrain->devoiler();
    _services.bus.emit(MainEvent::EFFACER_PRECHARGEMENT);
    reprendre();
}

// Unlike `reprendre`, this takes effect as soon as the parts are wired, so a focus lost while
// loading puts a hold on the game that `commencer` lifts.
void Jeu::pause()
{
    if (_regie)
        _regie->pause.pause(Pause::Cause::GLOBAL);
}

void Jeu::reprendre()
{
    // Play begins when the interface has loaded and the land shows, whatever the focus does before that.
    if (_regie && _commence)
        _regie->pause.reprendre(Pause::Cause::GLOBAL);
}

void Jeu::sauvegarder()
{
    // `_sauvegarde` is created just before `_regie` and dropped after it, so this test covers
    // both. It also shuts out saves asked for once quitting has begun.
    if (_regie)
        _sauvegarde->sauvegarder();
}

void Jeu::signaler_echec(const messages::MessageJeuEchec& echec)
{
    if (echec.operation != messages::MessageJeuEchec::Operation::DEMARRAGE)
        return;
    if (json::truthy(_scene->config, "world"))
        refuser_monde(echec.raison);
    else
        abandonner("game.errors.world", echec.raison);
}

void Jeu::refuser_monde(std::string_view raison)
{
    const std::string fichier = sauvegardes::SauvegardeMonde::fichier(json::text(_scene->config, "world"));
    abandonner("game.errors.savedWorld", fmt::format("world {} refused: {}", fichier, raison));
}

void Jeu::abandonner(std::string_view cleMessage, std::string_view raison)
{
    log::error("The game cannot start: {}", raison);
    // The first reason stays: a later failure is logged but does not replace what the player will
    // read.
    if (_echec.empty())
        _echec = _services.langues.texte(cleMessage);
    quitter();
}

void Jeu::quitter()
{
    if (std::exchange(_quitte, true))
        return;
    // The listeners go first, so that these parts no longer react while the game waits for its
    // last save. Taking off the two others keeps a late event from launching the simulation or
    // building the world.
    _regie.reset();
    off(StageEvent::ADDED_TO_STAGE, *this);
    if (_simulation)
        _simulation->off(*this);
    _scene->protocole->messageJeuQuitter.send();
    // This also replaces the start deadline. Even with no simulation to wait for, the teardown
    // goes through the timer, because the caller may be a listener of the interface that
    // `detruire` destroys.
    attendre(_simulation ? DELAI_QUITTER : 0, [this] { detruire(); });
}

void Jeu::sauvegarder_perso(const messages::MessagePersoSauvegarder& sauvegarde)
{
    // A start that failed changes no file.
    const bool aEcrire = _sauvegarde && _echec.empty() && sauvegarde.donnees.is_object();
    // A save in the course of play is written and changes nothing else; one marked `quitter` is
    // the last and leads to the teardown.
    if (!sauvegarde.quitter) {
        if (aEcrire)
            _sauvegarde->sauvegarder_perso(sauvegarde);
        return;
    }
    if (!aEcrire)
        return attendre(0, [this] { detruire(); });

    // The teardown waits for the write, so that its failure reaches the menus; a disk that never answers is given up.
    attendre(DELAI_QUITTER, [this] { detruire(); });
    _sauvegarde->sauvegarder_perso(sauvegarde, guarded(*this, [this](const Result<>& ecriture) {
                                       // A write that ends after the time limit finds the game
                                       // already torn down and is ignored.
                                       if (!_scene)
                                           return;
                                       if (!ecriture)
                                           _echec = _services.langues.texte("game.errors.saveCharacter");
                                       // Replaces the time limit, and lets the callback of the
                                       // write return before `_sauvegarde` is destroyed.
                                       attendre(0, [this] { detruire(); });
                                   }));
}

// There is a single timer, so a new wait cancels the one before: the 60 seconds of the start give
// way to the 5 of quitting.
void Jeu::attendre(double delai, Timer::Callback suite)
{
    _attente.set_period(delai);
    _attente.on_complete(std::move(suite));
    _attente.restart();
}

// Users go before what they use: `Regie` and `_sauvegarde` were built on the scene, and the
// receivers must be taken off while the scene still holds the protocol. `Regie` may still be
// there, since a save marked `quitter` can lead here without a call to `quitter`.
void Jeu::detruire()
{
    _regie.reset();
    _sauvegarde.reset();
    _scene->protocole->messagePersoSauvegarder.ignore(*this);
    _scene->protocole->messageJeuEchec.ignore(*this);
    _scene->protocole->versInterface.close();
    _simulation.reset();

    if (_scene->iu)
        _scene->iu->detruire();
    remove_children();
    _scene.reset();

    // A start that failed before `commencer` still shows the loading picture.
    _services.bus.emit(MainEvent::EFFACER_PRECHARGEMENT);
    // Comes last, so that its listeners find the teardown complete and `scene` null.
    emit(EcranEvent::STATISTIQUES);
}

} // namespace tarvel::jeuVue
