/*
 * Saves the world and the characters. A world is saved in steps: a request is queued with its
 * cause and sent to the simulation, the reply brings the bytes, the next frame gives the picture,
 * and both are written together. The queue links each reply to its cause, which decides the name
 * of the save and the message shown. Characters are written directly, after parts of the
 * configuration are merged in.
 */
#include "tarvel/jeuVue/hote/SauvegardeJeu.h"

#include "platform/core/Log.h"
#include "platform/graphics/Bitmap.h"
#include "platform/window/Window.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/messages/Protocole.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

namespace {

// In milliseconds, the unit of the timer's period.
constexpr double MINUTE = 60'000;

std::tm date_locale()
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm date{};
    localtime_r(&maintenant, &date);
    return date;
}

} // namespace

SauvegardeJeu::SauvegardeJeu(Scene& scene)
    : _scene(scene), _timerSauvegardeMonde(scene.services.loop, *this, 0, 0, [this] { demander(Cause::MINUTERIE); })
{
    scene.protocole->messageSauvegarde.receive(*this, &SauvegardeJeu::ecrire_monde);
    scene.protocole->messageJeuEchec.receive(*this, &SauvegardeJeu::signaler_echec);
    scene.iu->on(iu::IUEvent::SAUVEGARDER, *this, &SauvegardeJeu::sauvegarder);

    const sauvegardes::Sauvegardes& sauvegardes = scene.services.sauvegardes;
    const double minutes = sauvegardes.options.periode_sauvegarde();
    // The timer was built with a period of zero and is started only once it has a real one; in a
    // campaign, or with a period of zero, it never starts.
    if (!sauvegardes.mode.campagne && minutes > 0) {
        _timerSauvegardeMonde.set_period(minutes * MINUTE);
        _timerSauvegardeMonde.start();
    }
}

std::string SauvegardeJeu::nom_du_monde(const std::tm& date)
{
    // The year counts from 1900 and the month from 0, so 100 and 0 are written as 2000 and 1.
    // Numbers are not padded: three minutes past nine begins "9'3".
    return fmt::format("{}-{}-{} ({}'{}'{})", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour,
                       date.tm_min, date.tm_sec);
}

void SauvegardeJeu::demander(Cause cause)
{
    // The exchange tests and sets the flag in one go: a tick that comes while an automatic save is
    // under way is dropped. A player's request never stops here.
    if (cause == Cause::MINUTERIE && std::exchange(_sauvegardeAutoEnCours, true))
        return;
    _demandes.push_back(cause);
    _scene.protocole->messageJeuSauvegarder.send();
}

SauvegardeJeu::Cause SauvegardeJeu::prendre_demande()
{
    // A world that comes without a request counts as the player's, and so gets a dated name.
    if (_demandes.empty())
        return Cause::JOUEUR;
    // Oldest first, which relies on replies coming in the order of the requests. Each reply,
    // success or failure, must take exactly one entry, or later saves would get the wrong cause.
    const Cause cause = _demandes.front();
    _demandes.pop_front();
    return cause;
}

void SauvegardeJeu::ecrire_monde(const Bytes& monde)
{
    const commun::Services& services = _scene.services;
    const bool automatique = prendre_demande() == Cause::MINUTERIE;
    // Automatic saves share one fixed name for a given language, while the player's are named
    // after the time.
    const std::string nom =
        automatique ? services.langues.texte("game.messages.autoSaveFile") : nom_du_monde(date_locale());
    const std::string succes =
        services.langues.texte(automatique ? "game.messages.autoSaveGame" : "game.messages.saveGame");

    const auto fin = guarded(*this, [this, succes, automatique](const Result<>& ecriture) {
        // Only now, with the writing over, may the timer ask again.
        if (automatique)
            _sauvegardeAutoEnCours = false;
        if (ecriture)
            _scene.iu->afficher_message_normal(succes);
        else
            alerter("game.errors.saveWorld");
    });
    // The picture is read from the next frame drawn, rather than drawn apart in this one. The world is written then
    // even if the game has ended meanwhile: the window and the files outlive it.
    services.window.capture_next_frame(
        services.window, [&mondes = services.sauvegardes.mondes, nom, monde = Bytes(monde), fin](Bitmap image) mutable {
            // The bytes were copied into the callback because the message's own are only borrowed;
            // here they are moved on, which is why the lambda is mutable.
            mondes.sauver(nom, std::move(monde), std::move(image), std::move(fin));
        });
}

void SauvegardeJeu::signaler_echec(const messages::MessageJeuEchec& echec)
{
    // Failures of other operations have no entry in the queue and must not take one.
    if (echec.operation != messages::MessageJeuEchec::Operation::SAUVEGARDE)
        return;
    // No writing will follow, so the flag is lowered here; otherwise automatic saves would stop
    // for good.
    if (prendre_demande() == Cause::MINUTERIE)
        _sauvegardeAutoEnCours = false;
    log::error("The world could not be saved: {}", echec.raison);
    alerter("game.errors.saveWorld");
}

void SauvegardeJeu::sauvegarder_perso(const messages::MessagePersoSauvegarder& sauvegarde, StorageFolder::Done fin)
{
    Json donnees = sauvegarde.donnees;
    const Json& persos = json::get(_scene.config, "persos");
    const auto configure = std::find_if(persos.begin(), persos.end(),
                                        [&](const Json& perso) { return json::text(perso, "name") == sauvegarde.nom; });
    // A character that is not in the configuration is saved with the simulation's data alone.
    if (configure != persos.end()) {
        // Values from the configuration replace those of the same key in the data; an absent or
        // null one leaves the data untouched.
        for (const char* cle : {"face", "missions", "ui"}) {
            if (const Json& valeur = json::get(*configure, cle); !valeur.is_null())
                donnees[cle] = valeur;
        }
        // Comes after the loop so that the interface's present layout, if it gives one, wins over
        // the configured one.
        if (std::optional<Json> ui = _scene.iu->sauver_configuration())
            donnees["ui"] = std::move(*ui);
    }
    // A caller that passes its own callback also takes over the reporting of a failure; the
    // default one says nothing on success.
    if (!fin) {
        fin = guarded(*this, [this](const Result<>& ecriture) {
            if (!ecriture)
                alerter("game.errors.saveCharacter");
        });
    }
    _scene.services.sauvegardes.persos.sauver(sauvegarde.nom, donnees, std::move(fin));
}

void SauvegardeJeu::alerter(std::string_view cleMessage)
{
    _scene.iu->afficher_message_important(_scene.services.langues.texte(cleMessage), true);
}

} // namespace tarvel::jeuVue
