/*
 * Runs one game between two event loops that share a virtual clock, with the protocol's messages
 * as the link between them. The constructor registers the listeners, then demarrer prepares the
 * configuration and map, sends them with the records and starts the heartbeat. After that, jouer
 * advances the clock, and the simulation's answers come back through the listeners into the
 * outcome, failure, save and event fields. Requests such as a save therefore follow one pattern:
 * send, settle the clock, then look at what the listeners stored.
 */
#include "headless/Partie.h"

#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/jeuModele/MainJeu.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Serviteur.h"
#include "tarvel/jeuVue/terrain/Carte.h"
#include "tarvel/messages/EnTeteMonde.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tarvel::headless {

using namespace messages;
using jeuVue::Carte;

namespace {

constexpr double SECONDE = 1000;
constexpr double MINUTE = 60 * SECONDE;
constexpr int ID_HEROS = 0;

template <typename Classe, typename Table>
int compter(const Table& table, int equipe)
{
    int nombre = 0;
    for (const jeuModele::Vivant& perso : table) {
        nombre += perso.equipe == equipe && perso.est<Classe>() && perso.vivant() ? 1 : 0;
    }
    return nombre;
}

} // namespace

Json Bilan::rapport() const
{
    // Indexed by the value of Issue, so the names must stay in the order of that enum.
    constexpr std::array NOMS{"running", "won", "lost"};
    return {{"outcome", NOMS[static_cast<std::size_t>(issue)]},
            {"minutes", std::round(minutes * 100) / 100},
            {"epoch", epoque},
            {"townsfolk", villageois},
            {"buildings", batiments},
            {"soldiers", soldats},
            {"monsters", monstres}};
}

// The initialisers depend on the order in which the members are declared: `lancement` has been
// moved from, so the seed is read from `_lancement`, and the simulation's own seed is drawn from
// the view's generator. One given seed thus fixes both loops.
Partie::Partie(const Contenu& contenu, Lancement lancement)
    : _contenu(contenu), _lancement(std::move(lancement)), _vue(_horloge, _lancement.graine),
      _simulation(_horloge, _vue.random().bits()), _protocole(std::make_shared<Protocole>()),
      _hote(std::make_unique<jeuModele::MainJeu>(_simulation, _protocole)),
      _battement(_vue, *this, SECONDE, 0, [this] { _protocole->messageJeuActualiser.send(); })
{
    ecouter();
}

Partie::~Partie()
{
    // Closed here because the channels deliver to this object through `_vue`, and both still exist
    // while the destructor's body runs.
    _protocole->versInterface.close();
}

Result<> Partie::demarrer()
{
    if (Result<> contenu = _contenu.verifier(); !contenu) {
        return contenu;
    }
    // The hero comes before the map because reprendre_carte copies `persos` into the saved
    // configuration. The limits come after it, since that function replaces the whole
    // configuration and would discard them.
    choisir_heros();
    const Result<Carte> carte = _lancement.monde.empty() ? preparer_carte() : reprendre_carte();
    if (!carte) {
        return carte.error();
    }
    appliquer_limites();

    // The start message carries the number of records sent, so the count has to come from the same
    // pass that sends them.
    const int nbDonnees = envoyer_donnees();
    _protocole->messageDonneeTerrain.send({carte->donnees()});
    _protocole->messageJeuDemarrer.send({_lancement.config, nbDonnees, _lancement.monde});
    _horloge.settle();
    // A refused start arrives as messageJeuEchec, which is stored in `_echec` while the clock
    // settles.
    if (_echec) {
        return *_echec;
    }

    _protocole->messageJeuReprendre.send();
    _protocole->messageJoueurModeAuto.send({ID_HEROS, true});
    _battement.start();
    _horloge.settle();
    return {};
}

Issue Partie::jouer(double minutes)
{
    const double fin = _horloge.now() + minutes * MINUTE;
    while (_issue == Issue::EN_COURS && _horloge.now() < fin) {
        // Steps of one second at most let the loop notice a decided game soon after it ends. The
        // last step is shortened to land on the limit: 2500 ms are played as 1000, 1000 and 500.
        _horloge.advance(std::min(SECONDE, fin - _horloge.now()));
    }
    return _issue;
}

Bilan Partie::bilan() const
{
    using namespace jeuModele;
    const Persos& persos = monde().persos();
    const int equipe = persos.joueur->equipe;
    return {.issue = _issue,
            .minutes = _horloge.now() / MINUTE,
            .epoque = persos.joueur->epoque,
            .villageois = compter<Artisan>(persos.combattants, equipe),
            .batiments = compter<Batiment>(persos.batiments, equipe),
            .soldats = compter<Serviteur>(persos.combattants, equipe),
            .monstres = persos.nbMonstres()};
}

Result<Bytes> Partie::sauvegarder()
{
    // Forgets any earlier failure, which would otherwise be reported as that of this save.
    _echec.reset();
    _protocole->messageJeuSauvegarder.send();
    _horloge.settle();
    if (_echec) {
        return *_echec;
    }
    return std::move(_sauvegarde);
}

jeuModele::Monde& Partie::monde() const
{
    return _hote->monde();
}

void Partie::ecouter()
{
    Protocole& protocole = *_protocole;
    protocole.messageJeuTerminee.receive(*this, [this](const MessageJeuTerminee& fin) {
        // The first verdict stands; later end messages cannot turn a win into a loss.
        if (_issue == Issue::EN_COURS) {
            _issue = fin.gagne ? Issue::GAGNEE : Issue::PERDUE;
        }
    });
    protocole.messageJeuEchec.receive(*this, [this](const MessageJeuEchec& echec) { _echec = Error{echec.raison}; });
    protocole.messageSauvegarde.receive(*this, [this](const Bytes& octets) { _sauvegarde = octets; });
    protocole.messageEvenement.receive(*this, [this](const Json& infos) { _evenements.push_back(infos); });

    // Empties each raw buffer whenever it signals, under the protocol's mutex, and discards the
    // bytes, since nothing is drawn from them here.
    for (TamponBrut* tampon : protocole.tampons()) {
        tampon->reveil.receive(*this, [&protocole, tampon] { tampon->octets.take(std::unique_lock(protocole.mutex)); });
    }
    // Nobody shows the hero, the counters or the entities, but what is said of them must not pile up: a channel keeps
    // what it carries until someone listens, and over thousands of game minutes that grew by megabytes.
    for (const ChannelBase* canal : protocole.versInterface.channels()) {
        // Must follow the receive calls above, or the channels they listen to would be dropped
        // too.
        if (!canal->heard())
            canal->drop(*this);
    }
    protocole.versInterface.open(_vue);
}

void Partie::choisir_heros()
{
    Json& config = _lancement.config;
    // Only the first hero is looked at. If it has no race, the whole list is replaced by one level
    // 1 hero of the first playable race, so at least one such race must exist.
    if (!json::truthy(json::at(json::get(config, "persos"), 0), "race")) {
        const std::string& race = _contenu.tables().donneesRacesJouables.front()->id;
        config["persos"] = Json::array({Json{{"name", "Hero"}, {"race", race}, {"level", 1}}});
    }
}

Result<Carte> Partie::preparer_carte()
{
    Json& config = _lancement.config;
    if (!ecrans::configuration_complete(config)) {
        return Error{"a configuration needs \"towns\" (at least one), \"waves\" and \"land\""};
    }
    // Only a resumed game carries a "world" entry; reprendre_carte sets it.
    config.erase("world");

    const bool mission = !_lancement.dossierMission.empty();
    const std::string nom = json::text(config["land"], "map");
    // A mission names its map file itself, looked up in the mission's folder. For other games
    // choisir_carte picks one from the content, given the requested name, the number of towns and
    // the seeded generator.
    const Result<std::string> fichier =
        mission ? nom : Carte::choisir_carte(_contenu.dossier(), nom, config["towns"].size(), _vue.random());
    if (!fichier) {
        return fichier.error();
    }
    const Folder dossierMission(_vue, _lancement.dossierMission);
    Result<Carte> carte = Carte::depuis_fichier(mission ? dossierMission : _contenu.dossier(), *fichier,
                                                _contenu.tables().donneesTerrains, _vue.random());
    if (carte) {
        carte->placer_villes(config["towns"]);
    }
    return carte;
}

Result<Carte> Partie::reprendre_carte()
{
    ByteReader octets(_lancement.monde);
    Result<EnTeteMonde> enTete = EnTeteMonde::lire(octets);
    if (!enTete) {
        return enTete.error();
    }
    if (!ecrans::configuration_complete(enTete->config)) {
        return Error{"the saved world's configuration is damaged"};
    }
    // The saved configuration replaces the one that was read from the file, except for the hero,
    // who comes from the latter.
    enTete->config["persos"] = _lancement.config["persos"];
    enTete->config["world"] = "headless";
    _lancement.config = std::move(enTete->config);
    return Carte::depuis_donnees(std::move(enTete->terrain), _contenu.tables().donneesTerrains);
}

void Partie::appliquer_limites()
{
    // Overwrites any limits already present, including those of a resumed world.
    _lancement.config["waves"]["monstersLimit"] = _lancement.limiteMonstres;
    for (Json& ville : _lancement.config["towns"]) {
        if (ville.is_object()) {
            ville["soldiersLimit"] = _lancement.limiteSoldats;
        }
    }
}

/// Sends the records that the configuration does not forbid, and counts them; then the language and its texts.
int Partie::envoyer_donnees()
{
    const Json& interdits = json::get(_lancement.config, "forbidden");
    int nombre = 0;
    for (const auto& [id, fiche] : _contenu.tables().donnees) {
        // With 300 records and 2 of them forbidden, 298 are sent and returned.
        if (std::find(interdits.begin(), interdits.end(), Json(id)) == interdits.end()) {
            _protocole->messageDonnee.send({fiche});
            ++nombre;
        }
    }
    _protocole->messageDonneeLangue.send({_contenu.langues().courante});
    _protocole->messageDonneeTraduction.send({_contenu.langues().groupe("game.messages")});
    return nombre;
}

} // namespace tarvel::headless
