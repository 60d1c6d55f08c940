#include "tarvel/jeuVue/hote/Routage.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/effets/Effet.h"
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"
#include "tarvel/jeuVue/iu/jauges/Jauges.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"
#include "tarvel/jeuVue/persos/Cible.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuVue {

using namespace messages;

namespace {

using Colonne = void (iu::ListeScores::*)(std::string_view, int);

/// The column of the character sheet that shows a row of the table of scores; null for what only the gauges show.
Colonne colonne_de(const CanalScore& ligne)
{
    using Liste = iu::ListeScores;
    const bool jauge = ligne.famille == FamilleScore::jauge;
    switch (ligne.champ) {
    case ChampScore::score:
        return jauge ? nullptr : &Liste::actualiser_score;
    case ChampScore::scoreMax:
        return jauge ? &Liste::actualiser_score : nullptr; // The sheet lists a gauge by its maximum.
    case ChampScore::recuperation:
        return nullptr;
    case ChampScore::scoreBase:
        return &Liste::actualiser_scoreBase;
    case ChampScore::xp:
        return &Liste::actualiser_xp;
    case ChampScore::xpMin:
        return &Liste::actualiser_xpMin;
    case ChampScore::xpMax:
        return &Liste::actualiser_xpMax;
    }
    return nullptr;
}

} // namespace

Routage::Routage(Scene& scene) : _scene(scene)
{
    brancher_caracteristiques();
    brancher_possessions();
    brancher_monde();
    brancher_carte();
}

template <class Message, class Router>
void Routage::vers_fenetre(const Channel<Message>& canal, Router router)
{
    canal.receive(*this, [this, router](const Message& message) {
        if (_scene.iu->charge)
            router(message);
    });
}

void Routage::brancher_caracteristiques()
{
    const Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;

    vers_fenetre(p.messageInfosCaracteristiquePrimaireScore,
                 [&iu](const auto& m) { iu.actualiser_caracteristique_score(m.id, m.score); });
    vers_fenetre(p.messageInfosCaracteristiquePrimaireRecuperation,
                 [&iu](const auto& m) { iu.caracteristiques->actualiser_recuperation(m.id, m.score); });
    vers_fenetre(p.messageInfosCaracteristiquePrimaireScoreMax,
                 [&iu](const auto& m) { iu.caracteristiques->actualiser_scoreMax(m.id, m.score); });

    for (const CanalScore& ligne : CANAUX_SCORES) {
        const auto colonne = colonne_de(ligne);
        if (!colonne) {
            continue;
        }
        const bool competence = ligne.famille == FamilleScore::competence;
        vers_fenetre(p.*ligne.canal, [&iu, competence, colonne](const auto& m) {
            const auto& feuille = *iu.feuilleDePersonnage;
            iu::ListeScores& liste =
                competence ? static_cast<iu::ListeScores&>(*feuille.listeCompetences) : *feuille.listeCaracteristiques;
            (liste.*colonne)(m.id, m.score);
        });
    }
}

void Routage::brancher_possessions()
{
    const Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;

    vers_fenetre(p.messageInfosRessourceQuantite, [this](const auto& m) { actualiser_ressourceQuantite(m); });
    vers_fenetre(p.messageInfosRessourceQuantiteMax,
                 [&iu](const auto& m) { iu.fenetreRessources->actualiser_ressourceMax(m.id, m.score); });
    vers_fenetre(p.messageInfosObjet, [this](const auto& m) { actualiser_objetInfos(m); });
    vers_fenetre(p.messageInfosRechargement,
                 [&iu](const auto& m) { iu.fenetreInventaire->afficher_rechargement(m.id, m.score); });
    vers_fenetre(p.messageInfosBestiaireNombre,
                 [&iu](const auto& m) { iu.fenetreBestiaire->actualiser(m.id, m.score); });
    vers_fenetre(p.messagePersoChoisirFabrication, [this](const auto& m) { actualiser_choix_fabrication(m); });
    p.messageInfosJoueur.receive(*this, [&iu](const auto& m) { iu.actualiser_infos_joueur(m); });
}

void Routage::brancher_monde()
{
    const Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;
    iu::InfosMonde& monde = *iu.infosMonde;
    iu::JaugeVagues& vagues = *iu.jaugeVagues;

    p.messageInfosMondeVillageois.receive(*this, [&monde](const auto& m) { monde.actualiser_villageois(m.entier); });
    p.messageInfosMondeVillageoisMax.receive(*this,
                                             [&monde](const auto& m) { monde.actualiser_villageoisMax(m.entier); });
    p.messageInfosMondeMonstres.receive(*this, [&monde](const auto& m) { monde.actualiser_monstres(m.entier); });
    p.messageVagueActualiserTemps.receive(*this, [&vagues](const auto& m) { vagues.definir_temps(m.score); });
    p.messageVagueActualiserNumero.receive(*this, [&vagues](const auto& m) { vagues.definir_numero(m.score); });
    p.messageVagueActualiserNombre.receive(*this, [&vagues](const auto& m) { vagues.definir_nbVagues(m.score); });
    p.messageEpoqueActualiserTemps.receive(*this, [&iu](double temps) { iu.jaugeEpoque->definir_temps(temps); });
    p.messageEpoqueActualiserNumero.receive(*this, [&iu](const auto& m) { iu.actualiser_epoque(m.entier); });
    p.messageDebug.receive(*this, &Routage::afficher_debug);
}

void Routage::brancher_carte()
{
    const Protocole& p = *_scene.protocole;
    Persos& persos = *_scene.persos;

    p.messageJaugeTravail.receive(
        *this, [&persos](const auto& m) { persos.jauges().actualiser_travail(m.id, m.nombre, persos.trouver(m.id)); });
    p.messageCibleJoueur.receive(*this, [&persos](const auto& m) { persos.cible().actualiser(m); });
    p.messageCibleQuantiteJoueur.receive(*this, &Routage::actualiser_joueurCibleQuantite);
}

void Routage::actualiser_ressourceQuantite(const MessageInfosScore& ressource)
{
    iu::IU& iu = *_scene.iu;
    const int delta = ressource.score - iu.fenetreRessources->quantite_ressource(ressource.id);
    if (const std::optional<Silhouette> joueur = silhouette(); joueur && delta != 0) {
        const bool gain = delta > 0;
        iu.effetsRessource->ajouter_effet(gain ? joueur->tete : joueur->pieds, iu.echelleActuelle, ressource.id, delta,
                                          gain ? Effet::ANIMATION_HAUT : Effet::ANIMATION_BAS);
        iu.effetsQuantiteRessource->ajouter_effet(joueur->pieds, iu.echelleActuelle, ressource.id, ressource.score,
                                                  gain);
    }
    iu.actualiser_ressource_quantite(ressource.id, ressource.score);
}

void Routage::actualiser_objetInfos(const MessageObjetDonnees& objet)
{
    iu::IU& iu = *_scene.iu;
    if (const std::optional<Silhouette> joueur = silhouette(); joueur && objet.deltaQuantite != 0) {
        const auto* ajout = std::get_if<ObjetAjoute>(&objet.donnees);
        const int* total = std::get_if<int>(&objet.donnees);
        const std::string id = ajout ? ajout->id : iu.fenetreInventaire->idObjet(objet.id);
        const int duree = ajout ? ajout->duree.value_or(0) : 0;
        const bool gain = objet.deltaQuantite > 0;
        iu.afficher_effetObjet(gain ? joueur->tete : joueur->pieds, id, objet.deltaQuantite, duree);
        iu.effetsQuantiteRessource->ajouter_effet(joueur->pieds, iu.echelleActuelle, id,
                                                  total ? *total : objet.deltaQuantite, gain, true, duree);
    }
    iu.actualiser_objet(objet);
}

void Routage::actualiser_joueurCibleQuantite(const MessageJoueurCible& stock)
{
    const Persos& persos = *_scene.persos;
    const int id = stock.type;
    const Perso* cible = persos.trouver(id);
    const double niveau = stock.cibleY > 0 ? stock.cibleX / stock.cibleY : 0;
    const bool joueurAGauche = cible && persos.joueur() && persos.joueur()->x() < cible->x();
    persos.jauges().actualiser_travail_quantite(id, niveau, cible, joueurAGauche);
}

void Routage::actualiser_choix_fabrication(const MessagePersoActualiserTexte& atelier)
{
    if (const fiches::Fiche* fiche = _scene.services.chargement.trouver(atelier.texte))
        _scene.iu->choisir_fabricationObjet(atelier.id, *fiche);
}

void Routage::afficher_debug(const MessageDebug& message)
{
    if (message.type == MessageDebug::MESSAGE_NORMAL)
        _scene.iu->afficher_message_normal(message.texte);
    else if (message.type == MessageDebug::MESSAGE_IMPORTANT || message.type == MessageDebug::MESSAGE_ALERTE)
        _scene.iu->afficher_message_important(message.texte, message.type == MessageDebug::MESSAGE_ALERTE);
}

std::optional<Routage::Silhouette> Routage::silhouette() const
{
    const Mobile* joueur = _scene.persos->joueur();
    if (!joueur || !_scene.iu->parent())
        return std::nullopt;
    const Container& zone = *_scene.zoneJeu;
    return Silhouette{zone.local_to_global({joueur->x(), joueur->y() - joueur->hauteur_figure()}),
                      zone.local_to_global(joueur->position())};
}

} // namespace tarvel::jeuVue
