#include "tarvel/jeuVue/iu/IU.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/window/Window.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/jeuVue/effets/EffetObjet.h"
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/ChargementIU.h"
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
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInfos.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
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

IU::IU(const commun::Services& services, const Json& config)
    : _contexte(services), _echelle(bounded(services.window.system().dpi / DENSITE_REFERENCE, 1.0, ECHELLE_MAX)),
      _derniereEpoque(json::integer(json::at(json::get(config, "towns"), 0), "endingAge")),
      _interdictions(textes_de(json::get(config, "forbidden"))), _changeIU(textes_de(json::get(config, "ui")))
{
    const fiches::Fiche* race = _contexte.fiche(json::text(json::at(json::get(config, "persos"), 0), "race"));
    _feminin = race && race->sex == "F";

    effetsQuantiteRessource = add<EffetsQuantiteRessource>(_contexte);
    effetsRessource = add<EffetsRessource>(_contexte);
    infosJoueur = std::make_shared<InfosJoueur>(_contexte);
    infosMonde = std::make_shared<InfosMonde>(_contexte);
    messagesNormaux = std::make_shared<MessagesNormaux>(_contexte);
    jaugeVagues = std::make_shared<JaugeVagues>(_contexte);
    jaugeEpoque = std::make_shared<JaugeEpoque>(_contexte);
    choixEmplacement = std::make_shared<ChoixEmplacement>(_contexte);
    infoBulle = std::make_shared<InfoBulle>(_contexte, _echelle);

    on(TouchEvent::TOUCH, *this, &IU::survoler);
    choixEmplacement->on(TouchEvent::TOUCH, *this, &IU::survoler);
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
    infoBulle->effacer();
    choixEmplacement->detruire();
    if (caracteristiques)
        caracteristiques->remove_listeners();
    remove_from_parent();
    remove_children();
}

void IU::construire(const ImagesIU& images)
{
    construire_compteurs();
    boutonsRonds = add<BoutonsRonds>(_contexte, *this);
    boutonAttaque = boutonsRonds->boutonAttaque;
    boutonRevivre = boutonsRonds->boutonRevivre;
    choixEmplacement->init();
    construire_fenetres(images.feuilleDePersonnage);
    construire_barres(images.boutonDefaut);
    brancher_boutons();
    charge = true;

    for (const std::string& changement : _changeIU) {
        if (changement.starts_with("disable_"))
            boutonsRonds->appliquer(changement);
    }
    recadrer();
    actualiser_vivant(_fantome);
    if (_noEpoque >= 0)
        actualiser_epoque(_noEpoque);
    for (const Json& evenement : std::exchange(_evenementsEnAttente, {}))
        afficher_evenements(evenement);
    emit(IUEvent::FINIR_CHARGEMENT);
}

void IU::construire_compteurs()
{
    caracteristiques = add<Caracteristiques>(_contexte);
    const auto annoncer = [this](fiches::Texte fiches::Fiche::*annonce) {
        return [this, annonce](const CaracteristiqueEvent& jauge) {
            afficher_message_normal(_contexte.local(_contexte.fiche(jauge.id)->*annonce));
        };
    };
    caracteristiques->on(CaracteristiqueEvent::AUTO_ON, *this, annoncer(&fiches::Fiche::autoRestoreOn));
    caracteristiques->on(CaracteristiqueEvent::AUTO_OFF, *this, annoncer(&fiches::Fiche::autoRestoreOff));

    infosJoueur->init();
    infosMonde->init();
    jaugeVagues->init();
    add_child(infosJoueur);
    add_child(infosMonde);
    add_child(messagesNormaux);
    add_child(jaugeVagues);
    add_child(jaugeEpoque);
}

void IU::construire_fenetres(const Texture& fondFeuille)
{
    fenetreRessources = std::make_shared<FenetreRessources>(_contexte, *this);
    fenetreInventaire = std::make_shared<FenetreInventaire>(_contexte, *this, _feminin);
    feuilleDePersonnage = std::make_shared<FeuilleDePersonnage>(_contexte, *this, fondFeuille);
    fenetreBestiaire = std::make_shared<FenetreBestiaire>(_contexte, *this);
    fenetreInfos =
        std::make_shared<FenetreInfos>(_contexte, *this, feuilleDePersonnage->listeCaracteristiques->progressions(),
                                       feuilleDePersonnage->listeCompetences->progressions());

    relayer(*fenetreRessources, FenetreEvent::UTILISER_RESSOURCE);
    fenetreInventaire->on(ObjetEvent::UTILISER_OBJET, *this, &IU::utiliser_objet);
    for (Fenetre* fenetre : std::initializer_list<Fenetre*>{fenetreRessources.get(), fenetreInventaire.get(),
                                                            feuilleDePersonnage.get(), fenetreBestiaire.get()})
        fenetre->on(InfosEvent::INFOS, *fenetreInfos, &FenetreInfos::afficher_infos);
}

void IU::construire_barres(const Texture& boutonDefaut)
{
    barres = std::make_unique<Barres>(_contexte, *this, Catalogue{boutonDefaut, _derniereEpoque, _interdictions},
                                      *caracteristiques, *fenetreRessources);
    barreFabricationObjet = barres->barreFabricationObjet;
    barres->on(InfosEvent::INFOS, *fenetreInfos, &FenetreInfos::afficher_infos);
    relayer(*barres, BarreEvent::CREER_PERSO);
    relayer(*barreFabricationObjet, BarreEvent::CREER_OBJET);
    barres->barreMaisonInterieur->on(BarreEvent::DEMOLIR_MAISON, *this, [this] { emit(IUEvent::DEMOLIR_MAISON); });

    BarrePerso& barrePerso = *barres->barrePerso;
    barrePerso.on(BarreEvent::AFFICHER_PERSONNAGE, *feuilleDePersonnage, &Fenetre::afficher);
    barrePerso.on(BarreEvent::AFFICHER_BESTIAIRE, *fenetreBestiaire, &Fenetre::afficher);
    barrePerso.on(BarreEvent::MODE_AUTO_ON, *this, [this] { changer_mode_auto(true); });
    barrePerso.on(BarreEvent::MODE_AUTO_OFF, *this, [this] { changer_mode_auto(false); });
}

void IU::brancher_boutons()
{
    const BoutonsRonds& ronds = *boutonsRonds;
    const auto brancher = [this](const auto& bouton, auto action) { bouton->on(PushEvent::TRIGGERED, *this, action); };
    const auto demander = [this](const EventType<IUEvent>& type) { return [this, &type] { emit(type); }; };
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
    brancher(ronds.boutonOptions, &IU::basculer_pause);
    brancher(ronds.boutonRetourMaison, [this] {
        if (!_dansMaison)
            emit(IUEvent::RENTRER_MAISON);
        barres->basculer(*barres->barreMaisonInterieur);
    });
}

void IU::recadrer()
{
    if (!stage() || !charge)
        return;

    const Vec2 ecran = _contexte.ecran();
    echelleActuelle = bounded(std::max(ecran.x, ecran.y) / COTE_REFERENCE, ECHELLE_MIN, _echelle);
    boutonsRonds->recadrer(echelleActuelle);
    recadrer_haut();
    barres->recadrer(echelleActuelle);
    recadrer_fenetres();
    if (finPartie && finPartie->parent())
        finPartie->recadrer(echelleActuelle);
}

void IU::recadrer_haut()
{
    const double largeur = _contexte.ecran().x;
    const double echelle = echelle_widget(echelleActuelle);
    const auto placer = [echelle](DisplayObject& widget, double x, double y) {
        widget.set_scale(echelle);
        widget.set_position(x, y);
    };

    placer(*caracteristiques, 0, 0);
    placer(*infosJoueur, infosJoueur->x(), caracteristiques->height() - 4);
    placer(*infosMonde, largeur * 0.75, -6 * echelleActuelle);
    placer(*jaugeEpoque, largeur / 2, jaugeEpoque->y());
    placer(*messagesNormaux, largeur / 2, jaugeEpoque->height());

    const Rect options = boutonsRonds->boutonOptions->bounds();
    const double placeCedee = boutonsRonds->boutonEnvoyerVague->visible() ? options.width : 0;
    placer(*jaugeVagues, options.x - placeCedee, options.bottom());

    if (objectif) {
        placer(*objectif, largeur / 2, 0);
        const double marge = std::min(largeur / 2 - caracteristiques->width(), infosMonde->bounds().x - largeur / 2);
        objectif->limiter_largeur(2 * marge / echelle);
        messagesNormaux->set_y(std::max(messagesNormaux->y(), objectif->bas()));
    }

    // On a narrow stage the messages pass under the gauges, and stop short of the wave gauge.
    if ((largeur - MessagesNormaux::LARGEUR * echelle) / 2 < caracteristiques->width())
        messagesNormaux->set_y(std::max(messagesNormaux->y(), caracteristiques->height()));
    messagesNormaux->limiter_largeur((2 * jaugeVagues->x() - largeur) / echelle);
}

void IU::recadrer_fenetres()
{
    fenetreInventaire->recadrer(echelleActuelle, boutonsRonds->boutonInventaire.get());
    fenetreRessources->recadrer(echelleActuelle, boutonsRonds->boutonRessources.get());
    feuilleDePersonnage->recadrer(echelleActuelle, barres->barrePerso->boutonPersonnage.get());
    fenetreBestiaire->recadrer(echelleActuelle, barres->barrePerso->boutonBestiaire.get());
    fenetreInfos->recadrer(echelleActuelle, nullptr);
}

void IU::survoler(const TouchEvent& toucher)
{
    const Touch* survol = toucher.touch(*this, TouchPhase::HOVER);
    const Legende* legende = survol ? legende_de(survol->target) : nullptr;
    if (!legende)
        infoBulle->effacer();
    else if (!legende->idFiche.empty())
        infoBulle->afficher(legende->idFiche, survol->position);
    else
        infoBulle->afficher_message(_contexte.texte(legende->cleTexte), survol->position);
}

void IU::afficher_ordres()
{
    if (charge)
        boutonsRonds->definir_ordres(true);
}

void IU::effacer_ordres()
{
    if (charge)
        boutonsRonds->definir_ordres(false);
}

void IU::afficher_bouton_envoyer_vague()
{
    if (!charge)
        return;
    boutonsRonds->boutonEnvoyerVague->set_visible(true);
    recadrer();
}

void IU::choisir_fabricationObjet(int cibleId, const fiches::Fiche& type, bool ameliorer)
{
    if (charge)
        barres->choisir_fabrication(cibleId, type, ameliorer);
}

void IU::utiliser_objet(const ObjetEvent& action)
{
    if (action.action != messages::MessageJoueurUtiliserObjet::ACTION_AMELIORER)
        emit(ObjetEvent::UTILISER_OBJET, action);
    else if (const fiches::Fiche* objet = _contexte.fiche(fenetreInventaire->idObjet(action.no)))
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
    if (!optionJeu) {
        optionJeu = std::make_shared<OptionsJeu>(_contexte);
        relayer(*optionJeu, commun::EcranEvent::OPTIONS);
        relayer(*optionJeu, IUEvent::REPRENDRE);
        relayer(*optionJeu, IUEvent::SAUVEGARDER);
        relayer(*optionJeu, IUEvent::QUITTER);
    }
    if (optionJeu->parent()) {
        emit(IUEvent::REPRENDRE);
        optionJeu->remove_from_parent();
    } else {
        emit(IUEvent::PAUSE);
        add_child(optionJeu);
    }
}

void IU::actualiser_caracteristique_score(const std::string& id, int score)
{
    if (!charge)
        return;
    caracteristiques->actualiser_score(id, score);
    barres->actualiser_couts(id, score, true);
}

void IU::actualiser_ressource_quantite(const std::string& id, int quantite)
{
    if (!charge)
        return;
    fenetreRessources->actualiser_ressource(id, quantite);
    barres->actualiser_couts(id, quantite, false);
}

void IU::actualiser_epoque(int numero)
{
    _noEpoque = numero;
    jaugeEpoque->definir_numero(numero);
    if (charge)
        barres->actualiser_epoque(numero);
}

void IU::actualiser_vivant(bool fantome)
{
    _fantome = fantome;
    if (charge)
        boutonsRonds->definir_fantome(fantome);
}

void IU::actualiser_infos_joueur(const messages::MessageJoueurDonnees& infos)
{
    infosJoueur->actualiser(infos);
    if (!charge)
        return;

    feuilleDePersonnage->actualiser(infos);
    const bool vrai = infos.infos == "true";
    if (infos.typeInfos == messages::MessageJoueurDonnees::MAISON) {
        boutonsRonds->definir_maison(vrai);
        barres->definir_maison(vrai);
    } else if (infos.typeInfos == messages::MessageJoueurDonnees::DANS_MAISON) {
        _dansMaison = vrai;
        barres->definir_dans_maison(vrai);
    }
}

void IU::actualiser_objet(const messages::MessageObjetDonnees& changement)
{
    if (!charge)
        return;

    const std::size_t nbPiles = fenetreInventaire->boutons.size();
    if (fenetreInventaire->actualiser_objetInfos(changement))
        boutonAttaque->actualiser(fenetreInventaire->boutons);
    if (fenetreInventaire->boutons.size() < nbPiles)
        barreFabricationObjet->suivre_retrait(changement.id);
}

void IU::afficher_effetObjet(Vec2 point, const std::string& id, int quantite, int duree)
{
    add<EffetObjet>(_contexte, point, echelleActuelle, id, quantite, duree);
}

void IU::afficher_message_normal(std::string texte, Rgb couleur)
{
    messagesNormaux->afficher(std::move(texte), couleur);
}

void IU::afficher_message_important(std::string texte, bool alerte)
{
    if (stage())
        add<MessageImportant>(_contexte)->afficher(std::move(texte), _echelle, alerte);
}

void IU::afficher_evenements(const Json& evenement)
{
    if (!charge) {
        _evenementsEnAttente.push_back(evenement);
        return;
    }

    if (const Json& but = valeur_de(evenement, "goal"); but.is_string())
        afficher_objectif(but.get<std::string>());
    if (const Json& message = valeur_de(evenement, "message"); message.is_string())
        afficher_message_important(message.get<std::string>(), false);
    for (const std::string& changement : textes_de(valeur_de(evenement, "ui"))) {
        if (!changement.starts_with("disable_"))
            boutonsRonds->appliquer(changement);
    }
    recadrer();
}

void IU::afficher_objectif(const std::string& texte)
{
    jaugeEpoque->set_visible(texte.empty());
    if (objectif)
        std::exchange(objectif, nullptr)->remove_from_parent();
    if (texte.empty())
        return;

    // In the epoch gauge's place, so under any open window.
    objectif = std::make_shared<Objectif>(_contexte);
    objectif->afficher(texte);
    add_child_at(objectif, index_of(*jaugeEpoque));
}

void IU::afficher_fin(bool gagne)
{
    if (!finPartie) {
        finPartie = std::make_shared<FinPartie>(_contexte);
        finPartie->on(FinPartieEvent::QUITTER, *this, [this] { emit(IUEvent::QUITTER); });
        if (_contexte.mode().partiePersonnalisee)
            finPartie->on(FinPartieEvent::CONTINUER, *this, &IU::afficher_bouton_envoyer_vague);
    }
    add_child(finPartie);
    finPartie->recadrer(echelleActuelle);
    finPartie->afficher(gagne);
    if (objectif)
        std::exchange(objectif, nullptr)->remove_from_parent();
}

void IU::charger_configuration(const Json& ui)
{
    if (charge)
        caracteristiques->charger_configuration(ui);
}

Json IU::sauver_configuration() const
{
    return charge ? caracteristiques->sauver_configuration() : Json();
}

} // namespace tarvel::jeuVue::iu
