/*
 * Holds the menus in a navigator as named screens and turns the events they raise into moves
 * between them. Nothing is registered before the object reaches the stage; `construire` then fills
 * the navigator, follows the resizing and shows the screen of the stored mode. Each registration
 * carries a function that builds the screen and ties its events to `afficher`. The home screen's
 * ways into a game pass through `choisir_mode` first, which sets the mode and looks for a hero.
 * Starting a game and opening the options leave as events of this object, quitting as one on the
 * bus.
 */
#include "tarvel/ecrans/EcranPrincipal.h"

#include "platform/controls/Navigator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/ecrans/EcranAccueil.h"
#include "tarvel/ecrans/EcranCredits.h"
#include "tarvel/ecrans/EcranTerrain.h"
#include "tarvel/ecrans/EcranVagues.h"
#include "tarvel/ecrans/EcranVille.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/carte/EcranChoixCarte.h"
#include "tarvel/ecrans/missions/EcranMissions.h"
#include "tarvel/ecrans/monde/EcranChargementMonde.h"
#include "tarvel/ecrans/partie/EcranPartie.h"
#include "tarvel/ecrans/partie/Modes.h"
#include "tarvel/ecrans/perso/ChoixPerso.h"
#include "tarvel/ecrans/perso/CreationPerso.h"
#include "tarvel/ecrans/perso/EffacerPerso.h"
#include "tarvel/ecrans/perso/personnaliser/PersonnaliserPerso.h"
#include "tarvel/ecrans/villes/EcranVilles.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <type_traits>
#include <vector>

namespace tarvel::ecrans {

using sauvegardes::ChargementPartie;

namespace {

constexpr double DUREE_TRANSITION = 0.4;

} // namespace

EcranPrincipal::EcranPrincipal(const commun::Services& services)
    : _services(services), _conteneur(add<ScrollContainer>(services.theme, 0, 0, Layout{.kind = Layout::ANCHORED})),
      _navigateur(std::make_shared<Navigator>(services.theme, DUREE_TRANSITION))
{
    _conteneur->add_item(_navigateur);
    on(StageEvent::ADDED_TO_STAGE, *this, &EcranPrincipal::construire);
    // The resize subscription made in `construire` sits on the bus, not on this object, so it has
    // to be taken off by hand when the menus leave the stage.
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { _services.bus.off(*this); });
}

std::string_view EcranPrincipal::ecran_actif() const
{
    return _navigateur->active_id();
}

void EcranPrincipal::construire()
{
    // One run is enough: a second would register the screens and the resize listener again.
    off(StageEvent::ADDED_TO_STAGE, *this, &EcranPrincipal::construire);
    inscrire_accueil();
    inscrire_ecrans();
    _services.bus.on(commun::MainEvent::REDIMENSIONNER, *this, &EcranPrincipal::recadrer);
    // The container gets its bounds before the first screen is shown in it.
    recadrer();
    afficher(ecran_du_mode(_services.sauvegardes.mode));
}

template <class Type>
void EcranPrincipal::inscrire(const Destination& id, std::initializer_list<const Destination*> sorties)
{
    // The exits are copied into a vector because the array behind an initializer list dies with
    // the call, while this function runs later. Only the pointers are copied, so `sorties` must
    // name destinations that live on, as the `EcranEvent` constants do.
    _navigateur->add_screen(id.name, [this, sorties = std::vector(sorties)] {
        auto ecran = std::make_shared<Type>(_services);
        for (const Destination* sortie : sorties)
            ecran->on(*sortie, *this, [this, sortie] { afficher(*sortie); });
        // Decided at compile time: only screens derived from `EcranDepart` are tied to the options
        // and to the start of a game.
        if constexpr (std::is_base_of_v<EcranDepart, Type>) {
            ecran->on(EcranEvent::OPTIONS, *this, &EcranPrincipal::afficher_options);
            ecran->on(commun::ConfigEvent::JEU, *this, &EcranPrincipal::jouer);
        }
        return ecran;
    });
}

void EcranPrincipal::inscrire_ecrans()
{
    using E = EcranEvent;
    // An exit left out of a list is not followed, even if the screen raises it. The credits, for
    // example, lead to `ACCUEIL` alone.
    inscrire<EcranMissions>(E::CAMPAGNE, {&E::ACCUEIL, &E::CHOIX_PERSO, &E::CREATION_PERSO});
    inscrire<EcranPartie>(E::PARTIE, {&E::ACCUEIL, &E::CHOIX_PERSO, &E::CREATION_PERSO, &E::VAGUES, &E::VILLE,
                                      &E::VILLES, &E::TERRAIN, &E::CHOIX_CARTE});
    inscrire<EcranChargementMonde>(E::CHARGER_PARTIE, {&E::ACCUEIL, &E::CHOIX_PERSO, &E::CREATION_PERSO});
    inscrire<EcranCredits>(E::CREDITS, {&E::ACCUEIL});
    inscrire<ChoixPerso>(E::CHOIX_PERSO, {&E::ACCUEIL, &E::CAMPAGNE, &E::PARTIE, &E::CHARGER_PARTIE, &E::CREATION_PERSO,
                                          &E::PERSONNALISER_PERSO, &E::EFFACER_PERSO});
    inscrire<CreationPerso>(E::CREATION_PERSO, {&E::PERSONNALISER_PERSO, &E::CHOIX_PERSO});
    inscrire<PersonnaliserPerso>(E::PERSONNALISER_PERSO, {&E::CHOIX_PERSO, &E::CAMPAGNE, &E::PARTIE, &E::ACCUEIL});
    inscrire<EffacerPerso>(E::EFFACER_PERSO, {&E::CREATION_PERSO, &E::CHOIX_PERSO});
    inscrire<EcranVagues>(E::VAGUES, {&E::PARTIE});
    inscrire<EcranVille>(E::VILLE, {&E::PARTIE});
    inscrire<EcranVilles>(E::VILLES, {&E::PARTIE});
    inscrire<EcranTerrain>(E::TERRAIN, {&E::CHOIX_CARTE, &E::PARTIE});
    inscrire<EcranChoixCarte>(E::CHOIX_CARTE, {&E::PARTIE});
}

// The home screen does not go through `inscrire`, because its game events must set the mode before
// a screen is chosen. `CAMPAGNE` raised here goes to `choisir_mode`; raised by `ChoixPerso`, it
// shows the campaign directly, as the mode then stands already.
void EcranPrincipal::inscrire_accueil()
{
    _navigateur->add_screen(EcranEvent::ACCUEIL.name, [this] {
        auto accueil = std::make_shared<EcranAccueil>(_services);
        accueil->on(EcranEvent::CAMPAGNE, *this, &EcranPrincipal::afficher_campagne);
        accueil->on(EcranEvent::PARTIE, *this, &EcranPrincipal::afficher_partie);
        accueil->on(EcranEvent::VERSUS, *this, &EcranPrincipal::afficher_versus);
        accueil->on(EcranEvent::CHARGER_PARTIE, *this, &EcranPrincipal::afficher_chargement);
        accueil->on(EcranEvent::CREDITS, *this, [this] { afficher(EcranEvent::CREDITS); });
        accueil->on(EcranEvent::OPTIONS, *this, &EcranPrincipal::afficher_options);
        accueil->on(EcranEvent::QUITTER, *this, &EcranPrincipal::quitter);
        return accueil;
    });
}

// The first call finds no active screen, hence the null check. Later calls cut all of this
// object's listeners on the old screen before the move begins.
void EcranPrincipal::afficher(const Destination& ecran)
{
    // A screen that is sliding away has no more say.
    if (Screen* quitte = _navigateur->active())
        quitte->off(*this);
    _navigateur->show(ecran.name);
}

void EcranPrincipal::recadrer()
{
    _conteneur->place(_services.stage.local_bounds());
    _conteneur->validate_now();
}

void EcranPrincipal::choisir_mode(Mode mode)
{
    sauvegardes::Sauvegardes& sauvegardes = _services.sauvegardes;
    ChargementPartie& modes = sauvegardes.mode;
    // All four flags are cleared before the chosen one is set, so that exactly one stands
    // afterwards, whichever game was entered before.
    modes.campagne = modes.partiePersonnalisee = modes.versus = modes.chargerMonde = false;
    modes.*mode = true;

    // Such a hero is not among those listed, so without a word the player would only find it gone.
    if (sauvegardes.persos.courant_illisible())
        Erreur::afficher(_services, _services.langues.texte("screens.selectCharacter.errFile"));
    // The order matters: without any hero there is nothing to choose from, so creation comes
    // first; with heroes but no current one, the choice; otherwise the screen of the mode just
    // set. The mode remains stored during the detour.
    if (sauvegardes.persos.lister().empty())
        afficher(EcranEvent::CREATION_PERSO);
    else if (sauvegardes.persos.persoCourant().empty())
        afficher(EcranEvent::CHOIX_PERSO);
    else
        afficher(ecran_du_mode(modes));
}

void EcranPrincipal::afficher_campagne()
{
    choisir_mode(&ChargementPartie::campagne);
}

void EcranPrincipal::afficher_partie()
{
    choisir_mode(&ChargementPartie::partiePersonnalisee);
}

void EcranPrincipal::afficher_versus()
{
    choisir_mode(&ChargementPartie::versus);
}

void EcranPrincipal::afficher_chargement()
{
    choisir_mode(&ChargementPartie::chargerMonde);
}

// The navigator is emptied before the event goes on, so the owner's listener runs with the menu
// screens already cleared from it.
void EcranPrincipal::jouer(const commun::ConfigEvent& depart)
{
    _navigateur->clear();
    emit(commun::ConfigEvent::JEU, depart);
}

void EcranPrincipal::afficher_options()
{
    emit(EcranEvent::OPTIONS);
}

void EcranPrincipal::quitter()
{
    _services.bus.emit(commun::MainEvent::QUITTER);
}

} // namespace tarvel::ecrans
