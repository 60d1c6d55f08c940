#include "tarvel/jeuVue/iu/IU.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/window/Window.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/jeuVue/effets/Effet.h"
#include "tarvel/jeuVue/effets/EffetObjet.h"
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/ChargementIU.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/Legende.h"
#include "tarvel/jeuVue/iu/OptionsJeu.h"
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
#include "tarvel/jeuVue/iu/finPartie/FinPartie.h"
#include "tarvel/jeuVue/iu/messages/MessageImportant.h"
#include "tarvel/jeuVue/iu/messages/MessagesNormaux.h"
#include "tarvel/jeuVue/iu/objectifs/Objectif.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"
#include "tarvel/messages/MessagesJoueur.h"
#include "tarvel/sauvegardes/ChargementPartie.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

/// The stage's larger side, and the screen's density, at which the interface has its drawn size.
constexpr double COTE_REFERENCE = 640;
constexpr double DENSITE_REFERENCE = 86;
constexpr double ECHELLE_MIN = 0.75;
constexpr double ECHELLE_MAX = 1.3;

std::vector<std::string> textes_de(const Json& liste)
{
    std::vector<std::string> textes;
    for (const Json& element : liste) {
        if (element.is_string())
            textes.push_back(element.get<std::string>());
    }
    return textes;
}

/// A scripted event gives each of its values as the first element of a list.
const Json& valeur_de(const Json& evenement, std::string_view cle)
{
    return json::at(json::get(evenement, cle), 0);
}

const Legende* legende_de(const DisplayObject* objet)
{
    for (; objet; objet = objet->parent()) {
        if (const auto* legende = dynamic_cast<const Legende*>(objet))
            return legende;
    }
    return nullptr;
}

} // namespace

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

IU::IU(const commun::Services& services, const Json& config)
    : _contexte(services), _echelle(bounded(services.window.system().dpi / DENSITE_REFERENCE, 1.0, ECHELLE_MAX)),
      _derniereEpoque(json::integer(json::at(json::get(config, "towns"), 0), "endingAge")),
      _interdictions(textes_de(json::get(config, "forbidden"))), _changeIU(textes_de(json::get(config, "ui")))
{
    const fiches::Fiche* race = _contexte.fiche(json::text(json::at(json::get(config, "persos"), 0), "race"));
    _feminin = race && race->sex == "F";
    _fixes = std::make_unique<Fixes>(*this);

    on(TouchEvent::TOUCH, *this, &IU::survoler);
    _fixes->choixEmplacement->on(TouchEvent::TOUCH, *this, &IU::survoler);
    relayer(*_fixes->choixEmplacement, ChoixEmplacementEvent::VERIFIER_EMPLACEMENT);
    relayer(*_fixes->choixEmplacement, ChoixEmplacementEvent::VALIDER_EMPLACEMENT);
}

IU::~IU() = default;

void IU::init()
{
    if (_chargement)
        return;

    _chargement = std::make_unique<Object>();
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
    _chargee = std::make_unique<Chargee>(*this, images, std::exchange(_enAttente, {}));
    emit(IUEvent::FINIR_CHARGEMENT);
}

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
        if (changement.starts_with("disable_"))
            boutonsRonds->appliquer(changement);
    }
    racine.recadrer_tout(*this);
    boutonsRonds->definir_fantome(attente.fantome);
    if (attente.epoque >= 0) {
        racine._fixes->jaugeEpoque->definir_numero(attente.epoque);
        barres->actualiser_epoque(attente.epoque);
    }
    for (const Json& evenement : attente.evenements)
        racine.appliquer_evenement(*this, evenement);
}

std::shared_ptr<Caracteristiques> IU::construire_compteurs()
{
    auto caracteristiques = add<Caracteristiques>(_contexte);
    const auto annoncer = [this](fiches::Texte fiches::Fiche::*annonce) {
        return [this, annonce](const CaracteristiqueEvent& jauge) {
            afficher_message_normal(_contexte.local(_contexte.fiche(jauge.id)->*annonce));
        };
    };
    caracteristiques->on(CaracteristiqueEvent::AUTO_ON, *this, annoncer(&fiches::Fiche::autoRestoreOn));
    caracteristiques->on(CaracteristiqueEvent::AUTO_OFF, *this, annoncer(&fiches::Fiche::autoRestoreOff));
    relayer(*caracteristiques, CaracteristiqueEvent::RECUPERER);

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
    for (Fenetre* fenetre : std::initializer_list<Fenetre*>{fenetreRessources.get(), fenetreInventaire.get(),
                                                            feuilleDePersonnage.get(), fenetreBestiaire.get()})
        fenetre->on(InfosEvent::INFOS, *fenetreInfos, &FenetreInfos::afficher_infos);
}

void IU::Chargee::brancher_barres(IU& racine)
{
    barres->on(InfosEvent::INFOS, *fenetreInfos, &FenetreInfos::afficher_infos);
    racine.relayer(*barres, BarreEvent::CREER_PERSO);
    racine.relayer(*barres->barreFabricationObjet, BarreEvent::CREER_OBJET);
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
    const BoutonsRonds& ronds = *boutonsRonds;
    const auto brancher = [&racine](const auto& bouton, auto action) {
        bouton->on(PushEvent::TRIGGERED, racine, action);
    };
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
    brancher(ronds.boutonRetourMaison, [this, &racine] {
        if (!racine._dansMaison)
            racine.emit(IUEvent::RENTRER_MAISON);
        barres->basculer(*barres->barreMaisonInterieur);
    });
}

void IU::recadrer()
{
    if (_chargee)
        recadrer_tout(*_chargee);
}

void IU::recadrer_tout(const Chargee& chargee)
{
    if (!stage())
        return;

    const Vec2 ecran = _contexte.ecran();
    _echelleActuelle = bounded(std::max(ecran.x, ecran.y) / COTE_REFERENCE, ECHELLE_MIN, _echelle);
    chargee.boutonsRonds->recadrer(_echelleActuelle);
    recadrer_haut(chargee);
    chargee.barres->recadrer(_echelleActuelle);
    recadrer_fenetres(chargee);
    if (_finPartie && _finPartie->parent())
        _finPartie->recadrer(_echelleActuelle);
}

void IU::recadrer_haut(const Chargee& chargee)
{
    const Fixes& fixes = *_fixes;
    const Caracteristiques& caracteristiques = *chargee.caracteristiques;
    const double largeur = _contexte.ecran().x;
    const double echelle = echelle_widget(_echelleActuelle);
    const auto placer = [echelle](DisplayObject& widget, double x, double y) {
        widget.set_scale(echelle);
        widget.set_position(x, y);
    };

    placer(*chargee.caracteristiques, 0, 0);
    placer(*fixes.infosJoueur, fixes.infosJoueur->x(), caracteristiques.height() - 4);
    placer(*fixes.infosMonde, largeur * 0.75, -6 * _echelleActuelle);
    placer(*fixes.jaugeEpoque, largeur / 2, fixes.jaugeEpoque->y());
    placer(*fixes.messagesNormaux, largeur / 2, fixes.jaugeEpoque->height());

    const Rect options = chargee.boutonsRonds->boutonOptions->bounds();
    const double placeCedee = chargee.boutonsRonds->boutonEnvoyerVague->visible() ? options.width : 0;
    placer(*fixes.jaugeVagues, options.x - placeCedee, options.bottom());

    MessagesNormaux& messages = *fixes.messagesNormaux;
    if (_objectif) {
        placer(*_objectif, largeur / 2, 0);
        const double marge =
            std::min(largeur / 2 - caracteristiques.width(), fixes.infosMonde->bounds().x - largeur / 2);
        _objectif->limiter_largeur(2 * marge / echelle);
        messages.set_y(std::max(messages.y(), _objectif->bas()));
    }

    // On a narrow stage the messages pass under the gauges, and stop short of the wave gauge.
    if ((largeur - MessagesNormaux::LARGEUR * echelle) / 2 < caracteristiques.width())
        messages.set_y(std::max(messages.y(), caracteristiques.height()));
    messages.limiter_largeur((2 * fixes.jaugeVagues->x() - largeur) / echelle);
}

void IU::recadrer_fenetres(const Chargee& chargee)
{
    const BarrePerso& barrePerso = *chargee.barres->barrePerso;
    chargee.fenetreInventaire->recadrer(_echelleActuelle, chargee.boutonsRonds->boutonInventaire.get());
    chargee.fenetreRessources->recadrer(_echelleActuelle, chargee.boutonsRonds->boutonRessources.get());
    chargee.feuilleDePersonnage->recadrer(_echelleActuelle, barrePerso.boutonPersonnage.get());
    chargee.fenetreBestiaire->recadrer(_echelleActuelle, barrePerso.boutonBestiaire.get());
    chargee.fenetreInfos->recadrer(_echelleActuelle, nullptr);
}

void IU::survoler(const TouchEvent& toucher)
{
    const Touch* survol = toucher.touch(*this, TouchPhase::HOVER);
    const Legende* legende = survol ? legende_de(survol->target) : nullptr;
    InfoBulle& bulle = *_fixes->infoBulle;
    if (!legende)
        bulle.effacer();
    else if (!legende->idFiche.empty())
        bulle.afficher(legende->idFiche, survol->position);
    else
        bulle.afficher_message(_contexte.texte(legende->cleTexte), survol->position);
}

void IU::afficher_legende(const std::string& race, Vec2 point, int id, bool ennemi)
{
    _fixes->infoBulle->afficher(race, point, id, ennemi);
}

void IU::effacer_legende()
{
    _fixes->infoBulle->effacer();
}

// Below, what needs the loaded part and comes before it is left out, unless `EnAttente` keeps it.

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

void IU::utiliser_objet(const ObjetEvent& action)
{
    if (action.action != messages::MessageJoueurUtiliserObjet::ACTION_AMELIORER)
        emit(ObjetEvent::UTILISER_OBJET, action);
    else if (const fiches::Fiche* objet = _contexte.fiche(_chargee->fenetreInventaire->idObjet(action.no)))
        choisir_fabricationObjet(action.no, *objet, true);
}

void IU::changer_mode_auto(bool actif)
{
    afficher_message_normal(_contexte.texte(actif ? "game.messages.autoModeOn" : "game.messages.autoModeOff"));
    if (actif)
        afficher_message_important(_contexte.texte("game.messages.autoModeOn2"), false);
    emit(actif ? IUEvent::MODE_AUTO_ON : IUEvent::MODE_AUTO_OFF);
}

void IU::basculer_pause()
{
    if (!_optionJeu) {
        _optionJeu = std::make_shared<OptionsJeu>(_contexte);
        relayer(*_optionJeu, commun::EcranEvent::OPTIONS);
        relayer(*_optionJeu, IUEvent::REPRENDRE);
        relayer(*_optionJeu, IUEvent::SAUVEGARDER);
        relayer(*_optionJeu, IUEvent::QUITTER);
    }
    if (_optionJeu->parent()) {
        emit(IUEvent::REPRENDRE);
        _optionJeu->remove_from_parent();
    } else {
        emit(IUEvent::PAUSE);
        add_child(_optionJeu);
    }
}

void IU::actualiser_score(messages::FamilleScore famille, messages::ChampScore champ, std::string_view id, int valeur)
{
    if (!_chargee)
        return;
    const FeuilleDePersonnage& feuille = *_chargee->feuilleDePersonnage;
    if (famille == messages::FamilleScore::jauge) {
        _chargee->caracteristiques->actualiser(champ, id, valeur);
        if (champ == messages::ChampScore::score)
            _chargee->barres->actualiser_couts(id, valeur, true);
    }
    ListeScores& liste =
        famille == messages::FamilleScore::competence ? *feuille.listeCompetences : *feuille.listeCaracteristiques;
    liste.actualiser(champ, id, valeur);
}

void IU::init_ressources(int quantite)
{
    if (_chargee)
        _chargee->fenetreRessources->init(quantite);
}

void IU::actualiser_ressource_quantite(const std::string& id, int quantite, std::optional<Silhouette> joueur)
{
    if (!_chargee)
        return;
    FenetreRessources& fenetre = *_chargee->fenetreRessources;
    if (const int delta = quantite - fenetre.quantite_ressource(id); joueur && delta != 0) {
        const bool gain = delta > 0;
        _fixes->effetsRessource->ajouter_effet(gain ? joueur->tete : joueur->pieds, _echelleActuelle, id, delta,
                                               gain ? Effet::ANIMATION_HAUT : Effet::ANIMATION_BAS);
        _fixes->effetsQuantiteRessource->ajouter_effet(joueur->pieds, _echelleActuelle, id, quantite, gain);
    }
    fenetre.actualiser_ressource(id, quantite);
    _chargee->barres->actualiser_couts(id, quantite, false);
}

void IU::actualiser_ressource_max(const std::string& id, int maximum)
{
    if (_chargee)
        _chargee->fenetreRessources->actualiser_ressourceMax(id, maximum);
}

void IU::afficher_rechargement(const std::string& id, int progression)
{
    if (_chargee)
        _chargee->fenetreInventaire->afficher_rechargement(id, progression);
}

void IU::actualiser_bestiaire(const std::string& id, int nombre)
{
    if (_chargee)
        _chargee->fenetreBestiaire->actualiser(id, nombre);
}

void IU::actualiser_villageois(int nombre)
{
    _fixes->infosMonde->actualiser_villageois(nombre);
}

void IU::actualiser_villageois_max(int nombre)
{
    _fixes->infosMonde->actualiser_villageoisMax(nombre);
}

void IU::actualiser_monstres(int nombre)
{
    _fixes->infosMonde->actualiser_monstres(nombre);
}

void IU::actualiser_vague_temps(int secondes)
{
    _fixes->jaugeVagues->definir_temps(secondes);
}

void IU::actualiser_vague_numero(int numero)
{
    _fixes->jaugeVagues->definir_numero(numero);
}

void IU::actualiser_nb_vagues(int nombre)
{
    _fixes->jaugeVagues->definir_nbVagues(nombre);
}

void IU::actualiser_epoque_temps(double progression)
{
    _fixes->jaugeEpoque->definir_temps(progression);
}

void IU::actualiser_epoque(int numero)
{
    _fixes->jaugeEpoque->definir_numero(numero);
    if (_chargee)
        _chargee->barres->actualiser_epoque(numero);
    else
        _enAttente.epoque = numero;
}

void IU::actualiser_vivant(bool fantome)
{
    if (_chargee)
        _chargee->boutonsRonds->definir_fantome(fantome);
    else
        _enAttente.fantome = fantome;
}

void IU::actualiser_infos_joueur(const messages::MessageJoueurDonnees& infos)
{
    _fixes->infosJoueur->actualiser(infos);
    if (!_chargee)
        return;

    _chargee->feuilleDePersonnage->actualiser(infos);
    const bool vrai = infos.infos == "true";
    if (infos.typeInfos == messages::MessageJoueurDonnees::MAISON) {
        _chargee->boutonsRonds->definir_maison(vrai);
        _chargee->barres->definir_maison(vrai);
    } else if (infos.typeInfos == messages::MessageJoueurDonnees::DANS_MAISON) {
        _dansMaison = vrai;
        _chargee->barres->definir_dans_maison(vrai);
    }
}

void IU::actualiser_objet(const messages::MessageObjetDonnees& changement, std::optional<Silhouette> joueur)
{
    if (!_chargee)
        return;

    FenetreInventaire& inventaire = *_chargee->fenetreInventaire;
    if (joueur && changement.deltaQuantite != 0) {
        const auto* ajout = std::get_if<messages::ObjetAjoute>(&changement.donnees);
        const int* total = std::get_if<int>(&changement.donnees);
        const std::string id = ajout ? ajout->id : inventaire.idObjet(changement.id);
        const int duree = ajout ? ajout->duree.value_or(0) : 0;
        const bool gain = changement.deltaQuantite > 0;
        afficher_effetObjet(gain ? joueur->tete : joueur->pieds, id, changement.deltaQuantite, duree);
        _fixes->effetsQuantiteRessource->ajouter_effet(joueur->pieds, _echelleActuelle, id,
                                                       total ? *total : changement.deltaQuantite, gain, true, duree);
    }

    const std::size_t nbPiles = inventaire.boutons.size();
    if (inventaire.actualiser_objetInfos(changement))
        _chargee->boutonsRonds->boutonAttaque->actualiser(inventaire.boutons);
    if (inventaire.boutons.size() < nbPiles)
        _chargee->barres->barreFabricationObjet->suivre_retrait(changement.id);
}

void IU::afficher_effetObjet(Vec2 point, const std::string& id, int quantite, int duree)
{
    add<EffetObjet>(_contexte, point, _echelleActuelle, id, quantite, duree);
}

void IU::afficher_message_normal(std::string texte, Rgb couleur)
{
    _fixes->messagesNormaux->afficher(std::move(texte), couleur);
}

void IU::afficher_message_important(std::string texte, bool alerte)
{
    if (stage())
        add<MessageImportant>(_contexte)->afficher(std::move(texte), _echelle, alerte);
}

void IU::afficher_evenements(const Json& evenement)
{
    if (_chargee)
        appliquer_evenement(*_chargee, evenement);
    else
        _enAttente.evenements.push_back(evenement);
}

void IU::appliquer_evenement(Chargee& chargee, const Json& evenement)
{
    if (const Json& but = valeur_de(evenement, "goal"); but.is_string())
        afficher_objectif(but.get<std::string>());
    if (const Json& message = valeur_de(evenement, "message"); message.is_string())
        afficher_message_important(message.get<std::string>(), false);
    for (const std::string& changement : textes_de(valeur_de(evenement, "ui"))) {
        if (!changement.starts_with("disable_"))
            chargee.boutonsRonds->appliquer(changement);
    }
    recadrer_tout(chargee);
}

void IU::afficher_objectif(const std::string& texte)
{
    JaugeEpoque& jauge = *_fixes->jaugeEpoque;
    jauge.set_visible(texte.empty());
    if (_objectif)
        std::exchange(_objectif, nullptr)->remove_from_parent();
    if (texte.empty())
        return;

    // In the epoch gauge's place, so under any open window.
    _objectif = std::make_shared<Objectif>(_contexte);
    _objectif->afficher(texte);
    add_child_at(_objectif, index_of(jauge));
}

void IU::afficher_fin(bool gagne)
{
    if (!_finPartie) {
        _finPartie = std::make_shared<FinPartie>(_contexte);
        _finPartie->on(FinPartieEvent::QUITTER, *this, [this] { emit(IUEvent::QUITTER); });
        if (_contexte.mode().partiePersonnalisee)
            _finPartie->on(FinPartieEvent::CONTINUER, *this, &IU::afficher_bouton_envoyer_vague);
    }
    add_child(_finPartie);
    _finPartie->recadrer(_echelleActuelle);
    _finPartie->afficher(gagne);
    if (_objectif)
        std::exchange(_objectif, nullptr)->remove_from_parent();
}

bool IU::fin_affichee() const
{
    return _finPartie && _finPartie->parent();
}

void IU::charger_configuration(const Json& ui)
{
    if (_chargee)
        _chargee->caracteristiques->charger_configuration(ui);
}

std::optional<Json> IU::sauver_configuration() const
{
    if (!_chargee)
        return std::nullopt;
    return _chargee->caracteristiques->sauver_configuration();
}

} // namespace tarvel::jeuVue::iu
