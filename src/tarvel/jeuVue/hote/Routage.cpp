/*
 * Connects the simulation's reports to the calls that display them, grouped into scores,
 * possessions, the state of the world and marks on the map. Most handlers only unpack a message
 * and pass it on; the others look up a record, work out a ratio, choose a kind of message or find
 * where the hero stands on the screen. The constructor attaches everything, so the interface and
 * the figures must already be in the scene.
 */
#include "tarvel/jeuVue/hote/Routage.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/persos/Cible.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuVue {

using namespace messages;

Routage::Routage(Scene& scene) : _scene(scene)
{
    brancher_caracteristiques();
    brancher_possessions();
    brancher_monde();
    brancher_carte();
}

void Routage::brancher_caracteristiques()
{
    const Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;
    for (std::size_t ligne = 0; ligne < CANAUX_SCORES.size(); ++ligne) {
        // The channels and their descriptions are matched by index, so both tables must keep the
        // same order. The description is copied into the handler, because the loop variable is
        // gone by the time a score arrives.
        p.scores[ligne].receive(*this, [&iu, canal = CANAUX_SCORES[ligne]](const MessageInfosScore& m) {
            iu.actualiser_score(canal.famille, canal.champ, m.id, m.score);
        });
    }
}

void Routage::brancher_possessions()
{
    const Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;

    p.messageInfosRessourceQuantite.receive(*this, [this, &iu](const MessageInfosRessource& stock) {
        // The hero's place is worked out afresh for each message, as he may have moved, or may not
        // exist, since the handler was attached.
        iu.actualiser_ressource_quantite(stock.id, stock.quantite, silhouette());
    });
    p.messageInfosRessourceQuantiteMax.receive(
        *this, [&iu](const MessageInfosRessource& stock) { iu.actualiser_ressource_max(stock.id, stock.quantite); });
    p.messageInfosObjet.receive(*this, [this, &iu](const auto& m) { iu.actualiser_objet(m, silhouette()); });
    p.messageInfosRechargement.receive(*this, [&iu](const MessageInfosRechargement& rechargement) {
        iu.afficher_rechargement(rechargement.id, rechargement.temps);
    });
    p.messageInfosBestiaireNombre.receive(
        *this, [&iu](const MessageInfosBestiaire& victimes) { iu.actualiser_bestiaire(victimes.id, victimes.nombre); });
    p.messagePersoChoisirFabrication.receive(*this, &Routage::actualiser_choix_fabrication);
    p.messageInfosJoueur.receive(*this, [&iu](const auto& m) { iu.actualiser_infos_joueur(m); });
}

void Routage::brancher_monde()
{
    const Protocole& p = *_scene.protocole;
    iu::IU& iu = *_scene.iu;

    // The count and its maximum come in separate messages, so either may change without the other.
    p.messageInfosMondeVillageois.receive(*this,
                                          [&iu](const MessageInfosMonde& m) { iu.actualiser_villageois(m.nombre); });
    p.messageInfosMondeVillageoisMax.receive(
        *this, [&iu](const MessageInfosMonde& m) { iu.actualiser_villageois_max(m.nombre); });
    p.messageInfosMondeMonstres.receive(*this, [&iu](const MessageInfosMonde& m) { iu.actualiser_monstres(m.nombre); });
    p.messageVagueActualiserTemps.receive(*this,
                                          [&iu](const MessageInfosVague& m) { iu.actualiser_vague_temps(m.nombre); });
    p.messageVagueActualiserNumero.receive(*this,
                                           [&iu](const MessageInfosVague& m) { iu.actualiser_vague_numero(m.nombre); });
    p.messageVagueActualiserNombre.receive(*this,
                                           [&iu](const MessageInfosVague& m) { iu.actualiser_nb_vagues(m.nombre); });
    p.messageEpoqueActualiserTemps.receive(*this, [&iu](double temps) { iu.actualiser_epoque_temps(temps); });
    p.messageEpoqueActualiserNumero.receive(*this, [&iu](const auto& m) { iu.actualiser_epoque(m.noEpoque); });
    p.messageDebug.receive(*this, &Routage::afficher_debug);
}

void Routage::brancher_carte()
{
    const Protocole& p = *_scene.protocole;
    Persos& persos = *_scene.persos;

    p.messageJaugeTravail.receive(
        *this, [&persos](const MessageInfosTravail& travail) { persos.actualiser_travail(travail.id, travail.coef); });
    // The target mark is asked for at each message, not kept from the time of attachment.
    p.messageCibleJoueur.receive(*this, [&persos](const auto& m) { persos.cible().actualiser(m); });
    p.messageCibleQuantiteJoueur.receive(*this, [&persos](const MessageCibleQuantite& stock) {
        // The cast keeps the fraction: 3 left out of 4 gives 0.75, where whole numbers would give
        // 0. A maximum of zero gives an empty gauge instead of a division by zero.
        const double niveau = stock.quantiteMax > 0 ? static_cast<double>(stock.quantite) / stock.quantiteMax : 0;
        persos.actualiser_travail_quantite(stock.id, niveau);
    });
}

void Routage::actualiser_choix_fabrication(const MessagePersoActualiserTexte& atelier)
{
    // A text that matches no record leaves the workshop's current choice as it is.
    if (const fiches::Fiche* fiche = _scene.services.chargement.trouver(atelier.texte))
        _scene.iu->choisir_fabricationObjet(atelier.id, *fiche);
}

void Routage::afficher_debug(const MessageDebug& message)
{
    // Normal messages have their own display. Important ones and alerts share another, where the
    // flag is true only for an alert, and a message of any other type is dropped.
    if (message.type == MessageDebug::MESSAGE_NORMAL)
        _scene.iu->afficher_message_normal(message.texte);
    else if (message.type == MessageDebug::MESSAGE_IMPORTANT || message.type == MessageDebug::MESSAGE_ALERTE)
        _scene.iu->afficher_message_important(message.texte, message.type == MessageDebug::MESSAGE_ALERTE);
}

// Gives the two ends of the hero's figure in screen coordinates, the top first and then his
// position, which is at the feet.
std::optional<iu::IU::Silhouette> Routage::silhouette() const
{
    const Mobile* joueur = _scene.persos->joueur();
    // An interface without a parent is not on display, so there is nothing to place against the
    // hero.
    if (!joueur || !_scene.iu->parent())
        return std::nullopt;
    const Container& zone = *_scene.zoneJeu;
    // The height is subtracted because y grows downwards: at (100, 200) with a height of 60, the
    // top is (100, 140). Both points are then converted from the play area, so its scrolling and
    // scale are taken into account.
    return iu::IU::Silhouette{zone.local_to_global({joueur->x(), joueur->y() - joueur->hauteur_figure()}),
                              zone.local_to_global(joueur->position())};
}

} // namespace tarvel::jeuVue
