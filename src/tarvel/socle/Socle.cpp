/*
 * Builds the services and starts the game as a chain of steps joined by events. `demarrer` cleans
 * the folder, applies the settings and loads the translations; their completion leads to
 * `charger_contenu`, and that of the content to `charger_partie`, which announces `PRET`. A step
 * that finds something missing calls `echouer` and returns before starting the next one, so the
 * chain ends there.
 */
#include "tarvel/socle/Socle.h"

#include "platform/core/Utf8.h"
#include "platform/window/Window.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/commun/Polices.h"

#include <fmt/core.h>

namespace tarvel::socle {

using commun::ChargementEvent;

// Members are built in the order the header declares them, whatever the order written here.
// `_files` must therefore stay ahead of the services that take it, and `_services`, assembled from
// the others, must stay last.
Socle::Socle(Window& window, Mixer& mixer, const Theme& theme, const Dossiers& dossiers)
    : _files(window.stage().loop(), dossiers.application, dossiers.stockage), _http(window.stage().loop()),
      _chargement(window.stage().loop(), _files.application), _audio(mixer, _files.application, _chargement.assets),
      _musiques(window.stage().loop(), _files.application, mixer),
      _sauvegardes(_files.storage), _services{
                                        .loop = window.stage().loop(),
                                        .files = _files,
                                        .window = window,
                                        .stage = window.stage(),
                                        .theme = theme,
                                        .http = _http,
                                        .bus = _bus,
                                        .chargement = _chargement,
                                        .langues = _langues,
                                        .graphismes = _graphismes,
                                        .audio = _audio,
                                        .musiques = _musiques,
                                        .sauvegardes = _sauvegardes,
                                        .versionOrdinateur = commun::Fonctions::version_ordinateur(window.system()),
                                        .version = TARVEL_VERSION,
                                    }
{
    // Passes the stage's events on to the bus, so that listeners there need not know the stage.
    _services.stage.on(StageEvent::RESIZE, *this, [this] { _bus.emit(commun::MainEvent::REDIMENSIONNER); });
    _services.stage.on(WheelEvent::WHEEL, *this, [this](const WheelEvent& molette) {
        _bus.emit(commun::ZoomEvent::ZOOMER, {molette.delta, molette.position.x, molette.position.y});
    });
}

void Socle::demarrer()
{
    _sauvegardes.nettoyer();
    charger_options();
    // Listens before loading starts, so that the completion cannot be missed.
    _langues.on(ChargementEvent::COMPLETE, *this, &Socle::charger_contenu);
    _langues.charger(_files.application);
}

void Socle::charger_options()
{
    _sauvegardes.options.charger(_services.versionOrdinateur, _services.window.system().language);
    const Json& options = _sauvegardes.options.data;

    const Json& graphismes = json::get(options, "graphics");
    // The settings hold numbers, not booleans: the night and the full screen are on only at
    // exactly 1, and 0.5 counts as off.
    _graphismes = {.qualitePersos = json::number(graphismes, "characterQuality"),
                   .qualiteTerrain = json::number(graphismes, "landQuality"),
                   .nuit = json::number(graphismes, "night") == 1};
    // Sent during `demarrer` itself, so whoever switches the screen must be listening on the bus
    // before that call.
    if (json::number(graphismes, "fullScreen") == 1)
        _bus.emit(commun::MainEvent::MODE_PLEIN_ECRAN);

    const Json& sons = json::get(options, "audio");
    _audio.volumeBruitages = json::number(sons, "soundEffects");
    _musiques.definir_volumeDefaut(json::number(sons, "musics"));
    // The file may hold "fr" or "FR"; both become "FR" here.
    _langues.courante = utf8::to_upper(json::text(options, "language"));
}

void Socle::charger_contenu()
{
    // Completion is announced even when the table could not be read, and null data is the sign of
    // it. This must be tested before the loading title is translated below.
    if (_langues.data.is_null()) {
        echouer(fmt::format("the translation table {} cannot be read", _langues.fichier()));
        return;
    }
    // The error's message is used as the font's name in the sentence shown to the player.
    if (const Result<> polices = commun::Polices::enregistrer(_services.stage.fonts(), _files.application); !polices) {
        echouer(fmt::format("the font {} cannot be read", polices.error().message));
        return;
    }
    _bus.emit(commun::PrechargementEvent::EDITER, {_langues.texte("screens.loading.title")});
    _sauvegardes.succes.charger();
    _chargement.on(ChargementEvent::COMPLETE, *this, &Socle::charger_partie);
    _chargement.charger(_langues.courante);
}

void Socle::charger_partie()
{
    if (const std::string_view genre = _chargement.genre_manquant(); !genre.empty()) {
        echouer(fmt::format("its content folders hold no {}", genre));
        return;
    }
    _musiques.jouer(audio::Musiques::INTRO);
    // Needs the content, whose number of epochs bounds the towns' ages: 6 epochs allow 0 to 5.
    // `ondrak` picks which edition's file is read.
    _sauvegardes.partie.charger(_chargement.ondrak, static_cast<int>(_chargement.donneesEpoques.size()));
    // The name is taken even if the hero's file has gone; `persoCourant` drops it when asked.
    if (std::string nom = json::text(_sauvegardes.partie.data, "characters"); !nom.empty())
        _sauvegardes.persos.definir_persoCourant(std::move(nom));
    emit(SocleEvent::PRET);
}

void Socle::echouer(std::string_view manque)
{
    // `manque` is a clause without capital or full stop, since it lands in the middle of this
    // sentence.
    emit(SocleEvent::ECHEC, {fmt::format("Tarvel cannot start: {}.", manque)});
}

} // namespace tarvel::socle
