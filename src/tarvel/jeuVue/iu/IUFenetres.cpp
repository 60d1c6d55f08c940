/*
 * Acts on the widgets that the root holds in two parts: `_fixes`, which is used without a test,
 * and `_chargee`, which most methods test for first. Requests for the loaded part that come too
 * early are dropped, except scripted events, which wait in `_enAttente`. The pause and end panels
 * are built on first use and kept, so their listeners are attached once, and having a parent is
 * what marks them as open. The player's choices leave as events emitted or relayed by the root.
 */
#include "tarvel/jeuVue/iu/IU.h"

// What the player opens and is told: the bars, the placement tool, the pause panel, the messages, a mission's events
// and the end of the game.

#include "tarvel/commun/EcranEvent.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/OptionsJeu.h"
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"
#include "tarvel/jeuVue/iu/barres/Barres.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCercle.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"
#include "tarvel/jeuVue/iu/fenetres/menuObjet/ObjetEvent.h"
#include "tarvel/jeuVue/iu/finPartie/FinPartie.h"
#include "tarvel/jeuVue/iu/messages/MessageImportant.h"
#include "tarvel/jeuVue/iu/messages/MessagesNormaux.h"
#include "tarvel/jeuVue/iu/objectifs/Objectif.h"
#include "tarvel/messages/MessagesJoueur.h"
#include "tarvel/sauvegardes/ChargementPartie.h"

#include <utility>
#include <vector>

namespace tarvel::jeuVue::iu {

namespace {

/// A scripted event gives each of its values as the first element of a list.
const Json& valeur_de(const Json& evenement, std::string_view cle)
{
    // Callers test the type of what comes back, so a key without a usable value is skipped, not
    // treated as an error.
    return json::at(json::get(evenement, cle), 0);
}

} // namespace

void IU::afficher_ordres()
{
    if (_chargee)
        _chargee->boutonsRonds->definir_ordres(true);
}

void IU::effacer_ordres()
{
    if (_chargee)
        _chargee->boutonsRonds->definir_ordres(false);
}

void IU::afficher_bouton_envoyer_vague()
{
    if (!_chargee)
        return;
    // The new layout is needed because `recadrer_haut` moves the wave gauge left by the width of
    // the options button while this button is visible.
    _chargee->boutonsRonds->boutonEnvoyerVague->set_visible(true);
    recadrer();
}

void IU::choisir_fabricationObjet(int cibleId, const fiches::Fiche& type, bool ameliorer)
{
    if (_chargee)
        _chargee->barres->choisir_fabrication(cibleId, type, ameliorer);
}

IU::Fabrication IU::fabrication() const
{
    // Before the loaded part exists there is no bar to read, so the answer names no target.
    // Callers must compare `cibleId` with `AUCUNE_CIBLE` before using the choice.
    if (!_chargee)
        return {BarreFabricationObjet::AUCUNE_CIBLE, 0, false};
    const BarreFabricationObjet& barre = *_chargee->barres->barreFabricationObjet;
    return {barre.cibleId, barre.choix, barre.ameliorer};
}

void IU::oublier_producteur(int id)
{
    if (!_chargee)
        return;
    // For an upgrade the bar's target is a slot of the inventory, not an entity.
    BarreFabricationObjet& barre = *_chargee->barres->barreFabricationObjet;
    if (!barre.ameliorer && barre.cibleId == id)
        barre.effacer();
}

void IU::choisir_emplacement(Container& carte, Vec2 point, const fiches::Fiche& fiche)
{
    _fixes->choixEmplacement->afficher(carte, point, fiche);
}

void IU::actualiser_emplacements(const std::vector<bool>& libres)
{
    _fixes->choixEmplacement->actualiser(libres);
}

std::vector<std::string> IU::creations_a_placer() const
{
    return _fixes->choixEmplacement->creations();
}

// An upgrade is not sent on as an event. It opens the fabrication bar with the inventory slot as
// its target, and the final `true` tells the bar that the number is a slot.
void IU::utiliser_objet(const ObjetEvent& action)
{
    if (action.action != messages::MessageJoueurUtiliserObjet::ACTION_AMELIORER)
        emit(ObjetEvent::UTILISER_OBJET, action);
    else if (const fiches::Fiche* objet = _contexte.fiche(_chargee->fenetreInventaire->idObjet(action.no)))
        choisir_fabricationObjet(action.no, *objet, true);
}

// Switching on gives two messages, a normal one and an important one, while switching off gives
// only the normal one. The event goes out last.
void IU::changer_mode_auto(bool actif)
{
    afficher_message_normal(_contexte.texte(actif ? "game.messages.autoModeOn" : "game.messages.autoModeOff"));
    if (actif)
        afficher_message_important(_contexte.texte("game.messages.autoModeOn2"), false);
    emit(actif ? IUEvent::MODE_AUTO_ON : IUEvent::MODE_AUTO_OFF);
}

void IU::basculer_pause()
{
    // The panel is kept after closing, so these relays must stay inside this test: attached at
    // each opening, they would send every choice several times.
    if (!_optionJeu) {
        _optionJeu = std::make_shared<OptionsJeu>(_contexte);
        relayer(*_optionJeu, commun::EcranEvent::OPTIONS);
        relayer(*_optionJeu, IUEvent::REPRENDRE);
        relayer(*_optionJeu, IUEvent::SAUVEGARDER);
        relayer(*_optionJeu, IUEvent::QUITTER);
    }
    // Closing from here emits REPRENDRE itself and only detaches the panel. Calling the panel's
    // own resume action as well would announce it twice, since that event is relayed too.
    if (_optionJeu->parent()) {
        emit(IUEvent::REPRENDRE);
        _optionJeu->remove_from_parent();
    } else {
        emit(IUEvent::PAUSE);
        add_child(_optionJeu);
    }
}

void IU::afficher_message_normal(std::string texte, Rgb couleur)
{
    _fixes->messagesNormaux->afficher(std::move(texte), couleur);
}

void IU::afficher_message_important(std::string texte, bool alerte)
{
    // Each call adds a separate widget that no member remembers, which is why `afficher_fin` has
    // to search the children for them by type.
    add<MessageImportant>(_contexte)->afficher(std::move(texte), _echelle, alerte);
}

// Events that come before the loaded part are copied into a list in order of arrival, because each
// may carry its own goal, message and interface changes and a later one does not replace an
// earlier one.
void IU::afficher_evenements(const Json& evenement)
{
    if (_chargee)
        appliquer_evenement(*_chargee, evenement);
    else
        _enAttente.evenements.push_back(evenement);
}

// Works on the loaded part it is given and does not read `_chargee`.
void IU::appliquer_evenement(Chargee& chargee, const Json& evenement)
{
    // A goal that is not a string leaves the current line alone, while an empty string removes it
    // and brings the epoch gauge back.
    if (const Json& but = valeur_de(evenement, "goal"); but.is_string())
        afficher_objectif(but.get<std::string>());
    if (const Json& message = valeur_de(evenement, "message"); message.is_string())
        afficher_message_important(message.get<std::string>(), false);
    // Changes are applied in list order, and those whose name starts with "disable_" are passed
    // over.
    for (const std::string& changement : textes_de(valeur_de(evenement, "ui"))) {
        if (!changement.starts_with("disable_"))
            chargee.boutonsRonds->appliquer(changement);
    }
    // `afficher_objectif` creates the goal line without placing it, and the changes above may
    // alter the buttons, so the layout is redone once at the end.
    recadrer_tout(chargee);
}

void IU::afficher_fin(bool gagne)
{
    if (!_finPartie) {
        _finPartie = std::make_shared<FinPartie>(_contexte);
        // Quitting is passed on as the root's own event. Only a custom game can continue after its
        // end, and continuing brings the button that sends a wave.
        _finPartie->on(FinPartieEvent::QUITTER, *this, [this] { emit(IUEvent::QUITTER); });
        if (_contexte.mode().partiePersonnalisee)
            _finPartie->on(FinPartieEvent::CONTINUER, *this, &IU::afficher_bouton_envoyer_vague);
    }
    // What the centre of the screen was saying is over with the game: a ghost's "only a shrine can call you back"
    // would be false under a defeat, and would show through the panel's band.
    for (const auto& enfant : std::vector(children())) {
        if (std::dynamic_pointer_cast<MessageImportant>(enfant))
            enfant->remove_from_parent();
    }
    add_child(_finPartie);
    _finPartie->recadrer(_echelleActuelle);
    _finPartie->afficher(gagne);
    // The goal is detached directly: an empty text given to `afficher_objectif` would also show
    // the epoch gauge again.
    if (_objectif)
        std::exchange(_objectif, nullptr)->remove_from_parent();
}

bool IU::fin_affichee() const
{
    return _finPartie && _finPartie->parent();
}

} // namespace tarvel::jeuVue::iu
