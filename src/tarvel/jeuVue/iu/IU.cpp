/*
 * Builds the overlay in two stages and connects its widgets to one another and to the game view.
 * The constructor makes the widgets that can exist without pictures; `init` starts the load, and
 * its success leads to `construire`, which builds the rest and replays what arrived meanwhile.
 * Player actions either stay inside, such as a button opening a bar or a window, or leave as
 * events emitted from the overlay itself, so the view listens in one place. `detruire` abandons a
 * pending load before it takes the display apart.
 */
#include "tarvel/jeuVue/iu/IU.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/window/Window.h"
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/ChargementIU.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"
#include "tarvel/jeuVue/iu/barres/BarreMaisonInterieur.h"
#include "tarvel/jeuVue/iu/barres/BarrePerso.h"
#include "tarvel/jeuVue/iu/barres/Barres.h"
#include "tarvel/jeuVue/iu/boutons/BoutonAttaque.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/InfosJoueur.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacementEvent.h"
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInfos.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"
#include "tarvel/jeuVue/iu/messages/MessagesNormaux.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

/// The screen's density at which the interface has its drawn size, and the most that it grows to.
constexpr double DENSITE_REFERENCE = 86;
// The density ratio is also kept from falling below 1. A screen at 100 dpi gives about 1.16, one
// at 200 gives 2.33 and is held at 1.3, and one at 72 stays at 1.
constexpr double ECHELLE_MAX = 1.3;

} // namespace

// Reads the overlay's context and scale, so both must be set before this runs. The two effects
// join the overlay here; the other widgets are only created, and most are added in
// `construire_compteurs`.
IU::Fixes::Fixes(IU& racine)
    : effetsQuantiteRessource(racine.add<EffetsQuantiteRessource>(racine._contexte)),
      effetsRessource(racine.add<EffetsRessource>(racine._contexte)),
      infosJoueur(std::make_shared<InfosJoueur>(racine._contexte)),
      infosMonde(std::make_shared<InfosMonde>(racine._contexte)),
      messagesNormaux(std::make_shared<MessagesNormaux>(racine._contexte)),
      jaugeVagues(std::make_shared<JaugeVagues>(racine._contexte)),
      jaugeEpoque(std::make_shared<JaugeEpoque>(racine._contexte)),
      infoBulle(std::make_shared<InfoBulle>(racine._contexte, racine._echelle)),
      choixEmplacement(std::make_shared<ChoixEmplacement>(racine._contexte))
{
}

// Entries that are not strings are skipped without notice: `["a", 3, "b"]` gives "a" and "b".
std::vector<std::string> IU::textes_de(const Json& liste)
{
    std::vector<std::string> textes;
    for (const Json& element : liste) {
        if (element.is_string())
            textes.push_back(element.get<std::string>());
    }
    return textes;
}

IU::IU(const commun::Services& services, const Json& config)
    : _contexte(services), _echelle(bounded(services.window.system().dpi / DENSITE_REFERENCE, 1.0, ECHELLE_MAX)),
      _derniereEpoque(json::integer(json::at(json::get(config, "towns"), 0), "endingAge")),
      _interdictions(textes_de(json::get(config, "forbidden"))), _changeIU(textes_de(json::get(config, "ui")))
{
    // Only the first character of the configuration counts. A race without a record leaves
    // `_feminin` false. The value has to be settled before the build, which hands it to the
    // inventory window.
    const fiches::Fiche* race = _contexte.fiche(json::text(json::at(json::get(config, "persos"), 0), "race"));
    _feminin = race && race->sex == "F";
    _fixes = std::make_unique<Fixes>(*this);

    on(TouchEvent::TOUCH, *this, &IU::survoler);
    // The placement tool is not a child of the overlay at this point, so its touches need a
    // listener of their own.
    _fixes->choixEmplacement->on(TouchEvent::TOUCH, *this, &IU::survoler);
    relayer(*_fixes->choixEmplacement, ChoixEmplacementEvent::VERIFIER_EMPLACEMENT);
    relayer(*_fixes->choixEmplacement, ChoixEmplacementEvent::VALIDER_EMPLACEMENT);
}

// Defined here because the header only declares `Fixes` and `Chargee`, and their owning pointers
// need the complete types to delete them.
IU::~IU() = default;

void IU::init()
{
    // The object stays after the load has ended, whether it worked or not, so a repeated call
    // neither loads nor builds a second time.
    if (_chargement)
        return;

    _chargement = std::make_unique<Object>();
    // Two lifetimes protect the callback: dropping `_chargement` abandons the load while the
    // overlay still exists, and `guarded` covers the end of the overlay itself.
    charger_interface(_contexte, *_chargement, guarded(*this, [this](Result<ImagesIU> images) {
                          if (images) {
                              construire(*images);
                          } else {
                              log::error("The in-game interface cannot be loaded: {}", images.error().message);
                              emit(IUEvent::ECHEC_CHARGEMENT);
                          }
                      }));
}

void IU::detruire()
{
    // Dropped first, so that a late answer cannot build widgets on an overlay that is being taken
    // down. `_chargee` is kept, so `charge()` still answers true afterwards if the build had taken
    // place.
    _chargement.reset();
    remove_listeners();
    _fixes->infoBulle->effacer();
    _fixes->choixEmplacement->detruire();
    if (_chargee)
        _chargee->caracteristiques->remove_listeners();
    remove_from_parent();
    remove_children();
}

void IU::construire(const ImagesIU& images)
{
    // Moved into a local, which leaves the member empty and keeps the list that is walked below
    // out of reach of anything the listeners or actions do.
    const EnAttente attente = std::exchange(_enAttente, {});
    // `_chargee` stays null until this constructor returns. That is why the code it runs receives
    // the new object as a parameter instead of going through the member.
    _chargee = std::make_unique<Chargee>(*this, images, attente);
    // Emitted before the waiting actions, so they find the state that the view pushes in reply. A
    // listener that calls `apres_chargement` here has its action run at once, ahead of those that
    // were queued.
    emit(IUEvent::FINIR_CHARGEMENT);
    for (const std::function<void()>& action : attente.apresChargement)
        action();
}

void IU::apres_chargement(std::function<void()> action)
{
    if (_chargee)
        action();
    else
        _enAttente.apresChargement.push_back(std::move(action));
}

// Members are initialised in the order of their declaration in the class, not in the order of this
// list. The character sheet must precede `fenetreInfos`, which takes its progressions, and the
// gauges and the resources window must precede `barres`, which takes references to both.
IU::Chargee::Chargee(IU& racine, const ImagesIU& images, const EnAttente& attente)
    : caracteristiques(racine.construire_compteurs()), boutonsRonds(racine.add<BoutonsRonds>(racine._contexte, racine)),
      fenetreRessources(std::make_shared<FenetreRessources>(racine._contexte, racine)),
      fenetreInventaire(std::make_shared<FenetreInventaire>(racine._contexte, racine, racine._feminin)),
      feuilleDePersonnage(std::make_shared<FeuilleDePersonnage>(racine._contexte, racine, images.feuilleDePersonnage)),
      fenetreBestiaire(std::make_shared<FenetreBestiaire>(racine._contexte, racine)),
      fenetreInfos(std::make_shared<FenetreInfos>(racine._contexte, racine,
                                                  feuilleDePersonnage->listeCaracteristiques->progressions(),
                                                  feuilleDePersonnage->listeCompetences->progressions())),
      barres(std::make_unique<Barres>(racine._contexte, racine,
                                      Catalogue{images.boutonDefaut, racine._derniereEpoque, racine._interdictions},
                                      *caracteristiques, *fenetreRessources))
{
    racine._fixes->choixEmplacement->init();
    brancher_fenetres(racine);
    brancher_barres(racine);
    brancher_boutons(racine);

    // What came before: the mission's switches first, then the last state, then the mission's events in order.
    for (const std::string& changement : racine._changeIU) {
        // Other entries of the list are passed over here; only the switches that turn something
        // off reach the round buttons.
        if (changement.starts_with("disable_"))
            boutonsRonds->appliquer(changement);
    }
    racine.recadrer_tout(*this);
    boutonsRonds->definir_fantome(attente.fantome);
    // The initial -1 means that no epoch has been received. Epoch 0 is a real value and is
    // applied.
    if (attente.noEpoque >= 0) {
        racine._fixes->jaugeEpoque->definir_noEpoque(attente.noEpoque);
        barres->actualiser_epoque(attente.noEpoque);
    }
    for (const Json& evenement : attente.evenements)
        racine.appliquer_evenement(*this, evenement);
}

std::shared_ptr<Caracteristiques> IU::construire_compteurs()
{
    auto caracteristiques = add<Caracteristiques>(_contexte);
    // Makes a handler for one text field of a record. The record is looked up when the event
    // comes, by the gauge's id, and the text is shown in the language current at that moment.
    const auto annoncer = [this](fiches::Texte fiches::Fiche::*annonce) {
        return [this, annonce](const CaracteristiqueEvent& jauge) {
            afficher_message_normal(_contexte.local(_contexte.fiche(jauge.id)->*annonce));
        };
    };
    caracteristiques->on(CaracteristiqueEvent::AUTO_ON, *this, annoncer(&fiches::Fiche::autoRestoreOn));
    caracteristiques->on(CaracteristiqueEvent::AUTO_OFF, *this, annoncer(&fiches::Fiche::autoRestoreOff));
    relayer(*caracteristiques, CaracteristiqueEvent::RECUPERER);

    // These widgets date from the constructor, before the pictures; their `init` waits until now,
    // when the atlas has been registered. The tooltip and the placement tool are not added here.
    const Fixes& fixes = *_fixes;
    fixes.infosJoueur->init();
    fixes.infosMonde->init();
    fixes.jaugeVagues->init();
    add_child(fixes.infosJoueur);
    add_child(fixes.infosMonde);
    add_child(fixes.messagesNormaux);
    add_child(fixes.jaugeVagues);
    add_child(fixes.jaugeEpoque);
    return caracteristiques;
}

void IU::Chargee::brancher_fenetres(IU& racine)
{
    racine.relayer(*fenetreRessources, FenetreEvent::UTILISER_RESSOURCE);
    fenetreInventaire->on(ObjetEvent::UTILISER_OBJET, racine, &IU::utiliser_objet);
    // The four windows share the one information window, which listens to each of them directly,
    // without passing through the overlay.
    for (Fenetre* fenetre : std::initializer_list<Fenetre*>{fenetreRessources.get(), fenetreInventaire.get(),
                                                            feuilleDePersonnage.get(), fenetreBestiaire.get()})
        fenetre->on(InfosEvent::INFOS, *fenetreInfos, &FenetreInfos::afficher_infos);
}

void IU::Chargee::brancher_barres(IU& racine)
{
    barres->on(InfosEvent::INFOS, *fenetreInfos, &FenetreInfos::afficher_infos);
    racine.relayer(*barres, BarreEvent::CREER_PERSO);
    racine.relayer(*barres->barreFabricationObjet, BarreEvent::CREER_OBJET);
    // Translated rather than relayed: the view receives a plain `IUEvent` without the bar's own
    // event data.
    barres->barreMaisonInterieur->on(BarreEvent::DEMOLIR_MAISON, racine,
                                     [&racine] { racine.emit(IUEvent::DEMOLIR_MAISON); });

    BarrePerso& barrePerso = *barres->barrePerso;
    barrePerso.on(BarreEvent::AFFICHER_PERSONNAGE, *feuilleDePersonnage, &Fenetre::afficher);
    barrePerso.on(BarreEvent::AFFICHER_BESTIAIRE, *fenetreBestiaire, &Fenetre::afficher);
    barrePerso.on(BarreEvent::MODE_AUTO_ON, racine, [&racine] { racine.changer_mode_auto(true); });
    barrePerso.on(BarreEvent::MODE_AUTO_OFF, racine, [&racine] { racine.changer_mode_auto(false); });
}

void IU::Chargee::brancher_boutons(IU& racine)
{
    // Three kinds of wiring are used below: `demander` passes the press on to the view as an
    // event, `ouvrir` toggles a construction bar, and the remaining buttons get a handler of their
    // own.
    const BoutonsRonds& ronds = *boutonsRonds;
    const auto brancher = [&racine](const auto& bouton, auto action) {
        bouton->on(PushEvent::TRIGGERED, racine, action);
    };
    // The event type is captured by reference, so it must be a lasting constant such as those of
    // `IUEvent`, not a temporary.
    const auto demander = [&racine](const EventType<IUEvent>& type) { return [&racine, &type] { racine.emit(type); }; };
    const auto ouvrir = [this](Barres::Construction genre) { return [this, genre] { barres->basculer(genre); }; };

    brancher(ronds.boutonAttaque, demander(IUEvent::ATTAQUER_ENNEMI_PROCHE));
    brancher(ronds.boutonRevivre, demander(IUEvent::REVIVRE));
    brancher(ronds.boutonOrdreAgressif, demander(IUEvent::ORDRE_AGRESSIF));
    brancher(ronds.boutonOrdreDefensif, demander(IUEvent::ORDRE_DEFENSIF));
    brancher(ronds.boutonOrdrePatrouille, demander(IUEvent::ORDRE_PATROUILLE));
    brancher(ronds.boutonOrdreArret, demander(IUEvent::ORDRE_ARRET));
    brancher(ronds.boutonEnvoyerVague, demander(IUEvent::ENVOYER_VAGUE));
    brancher(ronds.boutonMaisons, ouvrir(Barres::MAISONS));
    brancher(ronds.boutonBatiments, ouvrir(Barres::BATIMENTS));
    brancher(ronds.boutonAteliers, ouvrir(Barres::ATELIERS));
    brancher(ronds.boutonRessourcesTerrain, ouvrir(Barres::RESSOURCES_TERRAIN));
    brancher(ronds.boutonPerso, [this] { barres->basculer(*barres->barrePerso); });
    brancher(ronds.boutonInventaire, [this] { fenetreInventaire->afficher(); });
    brancher(ronds.boutonRessources, [this] { fenetreRessources->afficher(); });
    brancher(ronds.boutonOptions, [&racine] { racine.basculer_pause(); });
    // The house bar toggles on every press. When the hero is outside, the request to go home is
    // emitted first; `_dansMaison` is read at the press, not when the button is wired.
    brancher(ronds.boutonRetourMaison, [this, &racine] {
        if (!racine._dansMaison)
            racine.emit(IUEvent::RENTRER_MAISON);
        barres->basculer(*barres->barreMaisonInterieur);
    });
}

void IU::charger_configuration(const Json& ui)
{
    // A configuration that comes before the build is dropped, not queued, so the caller has to
    // pass it once the interface is complete.
    if (_chargee)
        _chargee->caracteristiques->charger_configuration(ui);
}

std::optional<Json> IU::sauver_configuration() const
{
    // The empty answer lets a caller tell "not built yet" from a real configuration, and so avoid
    // replacing a saved one.
    if (!_chargee)
        return std::nullopt;
    return _chargee->caracteristiques->sauver_configuration();
}

} // namespace tarvel::jeuVue::iu
