/*
 * Swaps the stage between the menus and a game. The JEU event of the menus leads to
 * `afficher_jeu`, and the STATISTIQUES event of the game brings the menus back; at each swap
 * `retirer` clears the stage before the next screen is added. A null `_jeu` means that no game is
 * on, which is why pausing, resuming and closing test it first. Once `fermer` has set `_ferme`,
 * the end of a game no longer leads to the menus.
 */
#include "tarvel/application/Main2.h"

#include "platform/core/Worker.h"
#include "platform/window/Window.h"
#include "tarvel/audio/Musiques.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/commun/Services.h"
#include "tarvel/ecrans/EcranPrincipal.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/options/EcranOptions.h"
#include "tarvel/jeuModele/MainJeu.h"
#include "tarvel/jeuVue/Jeu.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::application {

using audio::Musiques;
using commun::EcranEvent;
using commun::MainEvent;

Main2::Main2(commun::Services& services, std::optional<std::uint16_t> port) : _services(services), _port(port) {}

void Main2::demarrer()
{
    // The menus are on the stage before the loading picture is told to go, so there is something
    // behind it.
    afficher_ecran_principal();
    _services.bus.emit(MainEvent::EFFACER_PRECHARGEMENT);
    if (!_services.versionOrdinateur) {
        _services.window.on(WindowEvent::DEACTIVATE, *this, &Main2::pause);
        _services.window.on(WindowEvent::ACTIVATE, *this, &Main2::reprendre);
    }
}

void Main2::fermer()
{
    // Set before `quitter`, so that if the game ends during that call, `afficher_statistiques`
    // already sees it.
    _ferme = true;
    _services.musiques.pause();
    if (_jeu)
        _jeu->quitter();
}

void Main2::afficher_ecran_principal()
{
    _ecranPrincipal = std::make_shared<ecrans::EcranPrincipal>(_services);
    _ecranPrincipal->on(commun::ConfigEvent::JEU, *this, &Main2::afficher_jeu);
    _ecranPrincipal->on(EcranEvent::OPTIONS, *this, &Main2::afficher_options);
    add_child(_ecranPrincipal);
}

void Main2::afficher_jeu(const commun::ConfigEvent& demande)
{
    Json config = demande.config;
    const std::string nom = json::text(json::at(json::get(config, "persos"), 0), "name");
    Result<Json> heros = _services.sauvegardes.persos.charger(nom);
    // The navigator has already cleared its screen, so even a refusal needs a new one.
    retirer(*std::exchange(_ecranPrincipal, nullptr));
    if (!heros) {
        afficher_ecran_principal();
        ecrans::Erreur::afficher(_services, _services.langues.texte("screens.selectCharacter.errFile"));
        return;
    }
    (*heros)["name"] = nom;
    // The whole saved hero replaces the first entry, which until here served only to name it.
    config["persos"][0] = std::move(*heros);

    _services.bus.emit(MainEvent::AFFICHER_PRECHARGEMENT);
    // The function holds the loop by reference and the port by value; its random bits are drawn
    // when it runs, not here.
    _jeu = std::make_shared<jeuVue::Jeu>(
        _services, std::move(config), [&loop = _services.loop, port = _port](auto protocole) {
            return jeuModele::MainJeu::lancer(loop, std::move(protocole), loop.random().bits(), port);
        });
    _jeu->on(EcranEvent::STATISTIQUES, *this, &Main2::afficher_statistiques);
    _jeu->on(EcranEvent::OPTIONS, *this, &Main2::afficher_options);
    _services.musiques.jouer(Musiques::JEU);
    add_child(_jeu);
}

void Main2::afficher_statistiques()
{
    // Copied before the game is released, since it is shown only once the menus are back.
    const std::string echec = _jeu->echec();
    retirer(*std::exchange(_jeu, nullptr));
    if (_ferme)
        return;
    afficher_ecran_principal();
    _services.musiques.jouer(Musiques::MENU);
    if (!echec.empty())
        ecrans::Erreur::afficher(_services, echec);
}

void Main2::afficher_options()
{
    // The same event opens and closes the settings. `lock` gives null once they are destroyed, and
    // a null parent means they have left the display.
    if (const auto options = _options.lock(); options && options->parent())
        remove_child(*options);
    else
        _options = add<ecrans::EcranOptions>(_services);
}

void Main2::pause()
{
    if (_jeu)
        _jeu->pause();
    _services.musiques.pause();
}

void Main2::reprendre()
{
    if (_jeu)
        _jeu->reprendre();
    _services.musiques.reprendre();
}

/// The settings go with the screen that opened them, or they would be left hidden under the next one.
void Main2::retirer(DisplayObject& ecran)
{
    // A late event from the old screen must not reach `afficher_statistiques`, which needs `_jeu`
    // to be set.
    ecran.off(*this);
    remove_children();
}

} // namespace tarvel::application
