/*
 * Turns changes in the hero's inventory into `INFOS_OBJET` events, emitted on the hero and naming
 * each entry by its number. Refitting the stacks queues the cuts, which go out only when no
 * renumbering is under way.
 */
#include "tarvel/jeuModele/perso/joueur/AvisObjets.h"

#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"

#include <utility>

namespace tarvel::jeuModele {

using Avis = messages::MessageObjetDonnees;

void AvisObjets::annoncer(int action, const Objet& objet, int variation, Avis::Donnees donnees)
{
    // The number is looked up at the time of sending, because additions and removals shift it.
    if (const int no = _joueur.numero_objet(objet); no != Aventurier::ABSENT) {
        _joueur.emit(ObjetEvent::INFOS_OBJET, {action, no, variation, std::move(donnees)});
    }
}

void AvisObjets::annoncer_ajout(const Objet& objet)
{
    messages::ObjetAjoute ajout{.id = objet.id};
    // A timed item is also a wearable one, so it passes both tests; a plain item leaves these
    // fields at their defaults.
    if (const auto* equipement = dynamic_cast<const ObjetEquipe*>(&objet)) {
        ajout.equipe = equipement->equipe;
        ajout.gauche = equipement->gauche;
    }
    if (const auto* temporaire = dynamic_cast<const ObjetTemporaire*>(&objet)) {
        ajout.duree = temporaire->tempsRestant();
    }
    // This notice already has the final quantity.
    std::erase_if(_coupes, [&objet](const Coupe& coupe) { return coupe.pile.get() == &objet; });
    annoncer(Avis::AJOUTER, objet, objet.quantite(), std::move(ajout));
}

void AvisObjets::annoncer_port(const ObjetEquipe& objet)
{
    annoncer(objet.equipe ? Avis::EQUIPER : Avis::DESEQUIPER, objet, 0, objet.gauche);
}

void AvisObjets::annoncer_quantite(const Objet& objet, int variation)
{
    annoncer(Avis::QUANTITE, objet, variation, objet.quantite());
}

void AvisObjets::annoncer_duree(const ObjetTemporaire& objet)
{
    annoncer(Avis::DUREE, objet, 0, objet.tempsRestant());
}

// Takes the number and quantity from the caller, since an item already removed can no longer be
// looked up.
void AvisObjets::annoncer_suppression(int no, int quantite)
{
    // The whole stack is lost, and nothing is left of it.
    _joueur.emit(ObjetEvent::INFOS_OBJET, {Avis::SUPPRIMER, no, -quantite, 0});
}

void AvisObjets::ajuster_piles()
{
    for (const auto& objet : _joueur.objets) {
        const int avant = objet->quantite();
        objet->actualiser_quantite_max(_joueur.competences);
        // Refitting can only lower a quantity, so the variation is negative: a stack of 30 cut to
        // 20 is queued as -10.
        if (objet->quantite() != avant) {
            _coupes.push_back({objet, objet->quantite() - avant});
        }
    }
    annoncer_coupes();
}

void AvisObjets::annoncer_coupes()
{
    // A counter rather than a flag lets `renumeroter` calls nest: only the outermost one releases
    // the queue.
    if (_changementsEnCours == 0) {
        // The queue is emptied before the first notice, so a cut queued by a listener goes into a
        // fresh one and does not disturb this loop.
        for (const Coupe& coupe : std::exchange(_coupes, {})) {
            annoncer_quantite(*coupe.pile, coupe.variation);
        }
    }
}

} // namespace tarvel::jeuModele
